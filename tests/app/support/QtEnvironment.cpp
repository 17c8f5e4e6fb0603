// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ApplicationIdentity.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// A desktop's screen, so that the main window opens at the map's actual size as it does
// on most machines; the offscreen platform's own screen is 800 x 600.
constexpr const char* kDesktopScreen =
    R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1200,
    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// In the run's own folder: test runs of other builds on the machine write theirs meanwhile.
std::string desktopScreenFile(const QTemporaryDir& folder) {
    const std::string file = folder.filePath(QStringLiteral("screen.json")).toStdString();
    std::ofstream(file) << kDesktopScreen;
    return file;
}

// A warning of Qt's is a fault of the window (a widget put where it cannot go, a signal
// that does not exist): the test that caused it fails. The offscreen platform's notes on
// window features it lacks (raise, size hints) say nothing about the window.
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg ||
        message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    ADD_FAILURE() << "Qt: " << message.toStdString();
}

// The window tests need one application object for the whole run, drawn off screen, named
// as the program names itself. The user's configuration and data folders are the run's
// own, so the window's settings, an installed program's wem.ini and anything else the
// window keeps never reach the tester's home.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        m_userFolder = std::make_unique<QTemporaryDir>();
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.isEmpty() || platform == "offscreen") {
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" +
                        QByteArray::fromStdString(desktopScreenFile(*m_userFolder)));
        }
        qputenv("XDG_CONFIG_HOME", m_userFolder->filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_userFolder->filePath(QStringLiteral("data")).toLocal8Bit());
        const QString runtime = m_userFolder->filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        qInstallMessageHandler(failOnWarning);
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        wem::app::SetUpApplicationIdentity();
    }
    void TearDown() override {
        m_application.reset();
        qInstallMessageHandler(nullptr);
        m_userFolder.reset();
    }

private:
    int m_argc = 1;
    char m_name[16] = "wem_app_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QTemporaryDir> m_userFolder;
    std::unique_ptr<QApplication> m_application;
};

[[maybe_unused]] const ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
