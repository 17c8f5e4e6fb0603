#include "game/ApplicationIdentity.h"

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A desktop's screen, so that the main window opens at the map's actual size as it does
// on most machines; the offscreen platform's own screen is 800 x 600.
constexpr const char* kDesktopScreen =
    R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1200,
    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// One file for each test process: ctest runs several at once.
std::filesystem::path desktopScreenFile() {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("wem_app_tests_screen_" + std::to_string(getpid()) + ".json");
    std::ofstream(file) << kDesktopScreen;
    return file;
}

// The window tests need one application object for the whole run, drawn off screen, named
// as the program names itself. The user's configuration and data folders are the run's
// own, so the window's settings, an installed program's wem.ini and anything else the
// window keeps never reach the tester's home.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.isEmpty() || platform == "offscreen") {
            m_screenFile = desktopScreenFile();
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" + QByteArray::fromStdString(m_screenFile.string()));
        }
        m_userFolder = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_userFolder->filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_userFolder->filePath(QStringLiteral("data")).toLocal8Bit());
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        wem::app::SetUpApplicationIdentity();
    }
    void TearDown() override {
        m_application.reset();
        m_userFolder.reset();
        if (!m_screenFile.empty()) {
            std::filesystem::remove(m_screenFile);
        }
    }

private:
    int m_argc = 1;
    char m_name[16] = "wem_app_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QTemporaryDir> m_userFolder;
    std::unique_ptr<QApplication> m_application;
    std::filesystem::path m_screenFile;
};

[[maybe_unused]] const ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
