// The process runner: starts are recorded and answered by file name; nothing unscripted runs.
#include <gtest/gtest.h>

#include "os/process_start.h"
#include "os/types.h"
#include "sim/desktop.h"

namespace {

const std::string kPowerShell = "C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\PowerShell.EXE";

}  // namespace

TEST(ProcessRunner, AnswersByFileNameWhateverTheFolderAndCase) {
    sim::ProcessRunner runner;
    runner.script_result("powershell.exe", {0, "done", ""});
    for (const std::string& program : {kPowerShell, std::string("/usr/bin/powershell.exe"), std::string("POWERSHELL.exe")}) {
        std::optional<os::ProcessOutput> output = runner.run({program, {"-File", "x.ps1"}, os::CREATE_NO_WINDOW});
        ASSERT_TRUE(output) << program;
        EXPECT_EQ(output->out, "done");
    }
    for (const std::string& program : {std::string("C:\\bin\\notpowershell.exe"), std::string("C:\\powershell.exe\\other.exe")}) {
        EXPECT_FALSE(runner.run({program, {}, 0})) << program;
        EXPECT_EQ(os::get_last_error(), os::ERROR_FILE_NOT_FOUND);
    }
    ASSERT_EQ(runner.calls().size(), 5u);
    EXPECT_EQ(runner.calls()[0].program, kPowerShell);
    EXPECT_EQ(runner.calls()[0].args, (std::vector<std::string>{"-File", "x.ps1"}));
    EXPECT_EQ(runner.calls()[0].creation_flags, os::CREATE_NO_WINDOW);
}

TEST(ProcessRunner, LaterScriptReplacesAndScriptsSeeTheCall) {
    sim::ProcessRunner runner;
    runner.script_result("powershell.exe", {0, "old", ""});
    runner.script("PowerShell.EXE", [&runner](const sim::ProcessRunner::Call& call) {
        return std::optional<os::ProcessOutput>({1, call.args.at(0), std::to_string(runner.calls().size())});
    });
    std::optional<os::ProcessOutput> output = runner.run({kPowerShell, {"echo"}, 0});
    ASSERT_TRUE(output);
    EXPECT_EQ(output->exit_code, 1);
    EXPECT_EQ(output->out, "echo");
    EXPECT_EQ(output->err, "1");
}

TEST(ProcessRunner, AScriptMayRefuseTheStart) {
    sim::ProcessRunner runner;
    runner.script("setup.exe", [](const sim::ProcessRunner::Call&) { return std::optional<os::ProcessOutput>(); });
    runner.script("elevated.exe", [](const sim::ProcessRunner::Call&) {
        os::set_last_error(os::ERROR_ACCESS_DENIED);
        return std::optional<os::ProcessOutput>();
    });
    EXPECT_FALSE(runner.run({"setup.exe", {}, 0}));
    EXPECT_EQ(os::get_last_error(), os::ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(runner.run({"elevated.exe", {}, 0}));
    EXPECT_EQ(os::get_last_error(), os::ERROR_ACCESS_DENIED);
}

TEST(ProcessRunner, RunProcessGoesToTheCurrentDesktop) {
    sim::Desktop desktop;
    sim::DesktopScope scope(desktop);
    desktop.runner().script_result("powershell.exe", {0, "ok", ""});
    std::optional<os::ProcessOutput> output = os::run_process(kPowerShell, {"-NoProfile"}, os::CREATE_NO_WINDOW);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->out, "ok");
    ASSERT_EQ(desktop.runner().calls().size(), 1u);
    EXPECT_EQ(desktop.runner().calls()[0].args, std::vector<std::string>{"-NoProfile"});
}
