#include <QApplication>
#include <QStandardPaths>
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

// The window tests need one application object for the whole run, drawn off screen. The
// user's own settings stay untouched: QSettings and QStandardPaths use test folders.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.isEmpty() || platform == "offscreen") {
            m_screenFile = desktopScreenFile();
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" + QByteArray::fromStdString(m_screenFile.string()));
        }
        QStandardPaths::setTestModeEnabled(true);
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override {
        m_application.reset();
        if (!m_screenFile.empty()) {
            std::filesystem::remove(m_screenFile);
        }
    }

private:
    int m_argc = 1;
    char m_name[16] = "wem_app_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
    std::filesystem::path m_screenFile;
};

[[maybe_unused]] const ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
