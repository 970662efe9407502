// One QApplication for the whole test program, created before the first test and destroyed after the last.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

int argc = 1;
char arg0[] = "vorta-grid-tests";
char* argv[] = {arg0, nullptr};

class QtEnvironment : public testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc, argv); }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
