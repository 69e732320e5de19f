// SPDX-License-Identifier: MIT
// The program's icon decodes without Qt's icon plugin exactly as that plugin decodes it.
#include "platform/exception.h"
#include "platform/icon.h"
#include "platform/resources.h"

#include <QGuiApplication>
#include <QTest>

class TestIcon : public QObject {
    Q_OBJECT

private slots:
    void decodesAsQtsIconReaderDoes();
    void malformedIconsAreRejected_data();
    void malformedIconsAreRejected();
};

namespace {

QByteArray MainIcon() {
    return LoadResource("icons", "MAINICON");
}

QImage Decode(const QByteArray& bytes) {
    return DecodeIcon("probe.ico", std::string_view(bytes.constData(), bytes.size()));
}

} // namespace

void TestIcon::decodesAsQtsIconReaderDoes() {
    const QByteArray bytes = MainIcon();
    const QImage ours = Decode(bytes);
    const QImage qts = QImage::fromData(bytes, "ICO").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(ours.size(), QSize(32, 32));
    QVERIFY(!qts.isNull());
    int transparent = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = qts.pixel(x, y);
            QCOMPARE(qAlpha(a), qAlpha(b));
            if (qAlpha(a) == 0) {
                ++transparent;
                continue;
            }
            QCOMPARE(a, b);
        }
    }
    QVERIFY(transparent > 0);
    QVERIFY(transparent < 32 * 32);
}

void TestIcon::malformedIconsAreRejected_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = MainIcon();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("directory only") << good.left(6);
    QTest::newRow("not an icon") << QByteArray("BM").append(good.mid(2));
    QTest::newRow("picture cut off") << good.left(good.size() - 64);
    QByteArray outside = good;
    outside[18] = '\x7f'; // the picture's offset points past the end
    QTest::newRow("offset past the end") << outside;
    QByteArray depth = good;
    depth[22 + 14] = 3; // three bits per pixel
    QTest::newRow("unknown depth") << depth;
}

void TestIcon::malformedIconsAreRejected() {
    QFETCH(QByteArray, bytes);
    try {
        Decode(bytes);
        QFAIL("malformed bytes decoded as an icon");
    } catch (const EInvalidGraphic& error) {
        QVERIFY2(std::string(error.what()).find("probe.ico") != std::string::npos, error.what());
    }
}

QTEST_MAIN(TestIcon)
#include "test_icon.moc"
