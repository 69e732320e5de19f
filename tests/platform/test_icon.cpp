// SPDX-License-Identifier: MIT
// The program's icon is read by QtGui's own PNG decoder, with no image plugin, and bytes that are
// no PNG picture are refused with the name of their file.
#include "platform/exception.h"
#include "platform/icon.h"
#include "platform/resources.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

class TestIcon : public QObject {
    Q_OBJECT

private slots:
    void decodesWithoutImagePlugins();
    void malformedIconsAreRejected_data();
    void malformedIconsAreRejected();
};

namespace {

QByteArray MainIcon() {
    return LoadResource("icons", "MAINICON");
}

QImage Decode(const QByteArray& bytes) {
    return DecodePngIcon("probe.png", bytes);
}

} // namespace

void TestIcon::decodesWithoutImagePlugins() {
    // The resource is looked up by its name whatever its letter case, as the bitmaps are.
    const QImage icon = Decode(LoadResource("icons", "MainIcon"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.hasAlphaChannel());
    QFile maps("/proc/self/maps");
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("/imageformats/"), "an image plugin was loaded");
}

void TestIcon::malformedIconsAreRejected_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = MainIcon();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a bitmap") << LoadResource("bitmaps", "BUTTON");
    QTest::newRow("signature only") << good.left(8);
    QTest::newRow("cut off") << good.left(good.size() / 2);
    QByteArray noWidth = good;
    noWidth.replace(16, 4, QByteArray(4, '\0')); // the header's width, which its checksum covers
    QTest::newRow("damaged header") << noWidth;
}

void TestIcon::malformedIconsAreRejected() {
    QFETCH(QByteArray, bytes);
    try {
        Decode(bytes);
        QFAIL("malformed bytes decoded as an icon");
    } catch (const EInvalidGraphic& error) {
        QVERIFY2(std::string(error.what()).find("probe.png") != std::string::npos, error.what());
    }
}

QTEST_MAIN(TestIcon)
#include "test_icon.moc"
