// SPDX-License-Identifier: MIT
// The application object over QApplication.
#include "platform/application.h"

#include "platform/accessibility.h"
#include "platform/font.h"
#include "platform/icon.h"
#include "platform/resources.h"
#include "platform/scarcity.h"
#include "platform/session.h"
#include "platform/style.h"
#include "platform/translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>

TApplication* Application = nullptr;

namespace {

std::string TitleFromProgramFile(const QString& path) {
    QString name = QFileInfo(path).baseName();
    if (name.size() > 1) {
        name = name.left(1) + name.mid(1).toLower();
    }
    return name.toStdString();
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : qt_(velmo_platform::StartToolkit(argc, argv)) {
    title_ = TitleFromProgramFile(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString());
    Application = this;
}

TApplication::~TApplication() {
    ReleaseForms();
}

void TApplication::ReleaseForms() {
    mainForm_ = nullptr;
    while (!forms_.empty()) {
        forms_.pop_back();
    }
    Application = nullptr;
}

bool TApplication::TeardownMayHang() const {
    // Qt 6.4's Wayland client now and then hangs for good as it closes its connection: its
    // event thread waits for a read that never comes.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TApplication::EndBeforeTeardown(int status) {
    ReleaseForms();
    velmo_platform::SendPendingAccessibilityAnswers();
    std::fflush(nullptr);
    std::_Exit(status);
}

void TApplication::Initialize() {
    // One look on every desktop: boxes read "Да" then "Нет", without the theme's icons.
    QApplication::setStyle(CreateStyle());
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(InterfaceFont(QApplication::font()));
    QApplication::setQuitOnLastWindowClosed(false);
    velmo_platform::LoadQtTranslations();
    velmo_platform::InstallAccessibility();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velmo.Velmo"));
    try {
        const QByteArray bytes = LoadResource("icons", "MAINICON");
        const QImage icon = DecodePngIcon(ResourceFileName("icons", "MAINICON"), bytes);
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    } catch (const Exception&) {
        // Without its icon the program still runs; the desktop shows its generic one.
    }
}

void TApplication::ReadAndCreate(TForm& form) {
    form.ReadFormResource();
    if (forms_.size() == 1) {
        mainForm_ = &form;
    }
    form.OnCreate();
}

void TApplication::Run() {
    if (terminated_) {
        return;
    }
    if (mainForm_) {
        mainForm_->Show();
    }
    // Once the first picture is drawn, a fault is the game's own and is left to take its course.
    QTimer::singleShot(0, [] { velmo_platform::StartIsOver(); });
    QApplication::exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    QCoreApplication::exit(0);
}

void TApplication::ShowException(const Exception* error) {
    std::string text = error->Message();
    if (text.empty() || text.back() != '.') {
        text += '.';
    }
    MessageBox(text, title_, MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException() {
    try {
        throw;
    } catch (const Exception& error) {
        ShowException(&error);
    } catch (const std::exception& error) {
        const Exception shown(error.what());
        ShowException(&shown);
    }
}
