// The console's registry and parser: typed arguments, refusals, the listing and the lines.
#include "platform/console/console.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Registers three commands for one owner and a second "ping" for another. The commands write what
// they received to ran, so a test can tell which one ran, with which values, or that none did.
struct ConsoleTest : ::testing::Test {
    platform::Console console;
    std::vector<std::string> ran;
    // Only the addresses matter: they are the keys under which commands are added and removed.
    int owner = 0, otherOwner = 0;

    ConsoleTest() {
        console.AddCommand<>(&owner, "ping", "answers", std::function<void()>([this] { ran.push_back("ping"); }));
        console.AddCommand<double>(&owner, "add", "", std::function<void(double)>([this](double v) {
                                       ran.push_back("add " + std::to_string(v));
                                   }));
        console.AddCommand<int, bool, std::string>(&owner, "mix", "  ", std::function<void(int, bool, std::string)>(
                                                                      [this](int i, bool b, std::string s) {
                                                                          ran.push_back("mix " + std::to_string(i) + " " +
                                                                                        (b ? "yes " : "no ") + s);
                                                                      }));
        // The same name again is kept behind the first: it neither runs nor shows in the listing
        // until the first owner's commands are removed.
        console.AddCommand<>(&otherOwner, "ping", "second owner", std::function<void()>([this] { ran.push_back("ping2"); }));
    }
};

// Extra blanks around and between words are skipped, and a bool may be written as a word or as 0.
// A command that runs adds no line of its own to the console.
TEST_F(ConsoleTest, ALineRunsItsCommandWithTypedArguments) {
    EXPECT_TRUE(console.Run("ping"));
    EXPECT_TRUE(console.Run("  add   12.5 "));
    EXPECT_TRUE(console.Run("mix -3 true word"));
    EXPECT_TRUE(console.Run("mix 7 0 x"));
    EXPECT_EQ(ran, (std::vector<std::string>{"ping", "add 12.500000", "mix -3 yes word", "mix 7 no x"}));
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(ConsoleTest, ALineThatDoesNotParseRunsNothingAndSaysWhy) {
    // In order: no value, one too many, a decimal comma, a word for a number, a fraction for an
    // int, an unknown bool and a missing last argument.
    for (const char* line : {"add", "add 12.5 3", "add 12,5", "add twelve", "mix 1.5 true x", "mix 1 maybe x", "mix 1 true"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(console.Run(line));
        ASSERT_FALSE(console.Lines().empty());
        // rfind with position 0 can match only at the start, so this tests the prefix and leaves
        // the rest of the message free.
        EXPECT_EQ(console.Lines().back().rfind("ERROR#con2arguments; ", 0), 0u) << console.Lines().back();
    }
    EXPECT_FALSE(console.Run("nosuch 1"));
    EXPECT_EQ(console.Lines().back(), "ERROR#con1unknown; command = nosuch");
    EXPECT_FALSE(console.Run("   "));   // a blank line is no command
    // This covers the whole test: arguments are checked before the command is called, so not even
    // a partly valid line ran.
    EXPECT_TRUE(ran.empty());
}

TEST_F(ConsoleTest, NonFiniteNumbersParseForTheCommandToJudge) {
    // The parser takes what the text says; a command that cannot keep such a value refuses it.
    EXPECT_TRUE(console.Run("add inf"));
    EXPECT_TRUE(console.Run("add nan"));
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(ConsoleTest, TheListingHasEachNameOnceWithItsFirstDescription) {
    const auto commands = console.Commands();
    // Four registrations give three entries, because both "ping" commands share one. The entries
    // keep the order of registration.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].name, "ping");
    EXPECT_EQ(commands[0].description, "answers");
    EXPECT_TRUE(commands[0].hasDescription);
    EXPECT_FALSE(commands[1].hasDescription);
    EXPECT_FALSE(commands[2].hasDescription);   // blanks are no description
    EXPECT_EQ(commands[2].arguments, (std::vector<platform::ConsoleArgType>{platform::ConsoleArgType::Int,
                                                                            platform::ConsoleArgType::Bool,
                                                                            platform::ConsoleArgType::String}));
}

TEST_F(ConsoleTest, RemovingAnOwnersCommandsLeavesTheOthers) {
    console.RemoveCommands(&owner);
    EXPECT_TRUE(console.Run("ping"));
    EXPECT_FALSE(console.Run("add 1"));
    EXPECT_EQ(ran, std::vector<std::string>{"ping2"});
    ASSERT_EQ(console.Commands().size(), 1u);
    EXPECT_EQ(console.Commands()[0].description, "second owner");
}

TEST_F(ConsoleTest, LinesReachTheirListenerAndClearEmptiesThemWithAnEvent) {
    std::vector<std::string> heard;
    int cleared = 0, opened = 0;
    // Declared after the locals that the listeners capture, so it is destroyed before them.
    platform::Connections c;
    c += console.OnLine.Subscribe([&](const std::string& line) { heard.push_back(line); });
    c += console.Cleared.Subscribe([&] { ++cleared; });
    c += console.Opened.Subscribe([&] { ++opened; });
    console.Log("one");
    console.Log("two");
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));
    console.Clear();
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(console.IsOpen());
    console.Open();
    EXPECT_TRUE(console.IsOpen());
    EXPECT_EQ(opened, 1);
    console.Close();
    EXPECT_FALSE(console.IsOpen());
    for (size_t i = 0; i < platform::Console::MaxLines + 5; ++i) console.Log(std::to_string(i));
    EXPECT_EQ(console.Lines().size(), platform::Console::MaxLines);
    // The numbers run from 0 to MaxLines + 4. When the console is full the oldest line goes first,
    // so 0 to 4 are dropped and 5 is now the front.
    EXPECT_EQ(console.Lines().front(), "5");
}

}  // namespace
