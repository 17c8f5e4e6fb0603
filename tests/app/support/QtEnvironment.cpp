#include "game/ApplicationIdentity.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The window tests need one application object for the whole run, drawn off screen, named
// as the program names itself. The user's configuration folder is one of the run's own, so
// the window's settings and an installed program's wem.ini never reach the tester's home.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        m_configFolder = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_configFolder->path().toLocal8Bit());
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        wem::app::SetUpApplicationIdentity();
    }
    void TearDown() override {
        m_application.reset();
        m_configFolder.reset();
    }

private:
    int m_argc = 1;
    char m_name[16] = "wem_app_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QTemporaryDir> m_configFolder;
    std::unique_ptr<QApplication> m_application;
};

[[maybe_unused]] const ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
