/*
 * Checks the list of trace files and the actions a player can take on it: adding the own trace,
 * renaming, deleting and starting. The names are relative, so the tests work on files in the
 * current folder. A flag passed to most functions selects the mode, and with it the extension:
 * ".tr" for false and ".trr" for true. Renaming and deleting accept only a file that the list for
 * that mode would show.
 */
#include "records/trace_chooser.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "records/messages.h"
#include "support/records_fixture.h"

namespace {

namespace fs = std::filesystem;

class TraceChooser : public RecordsTest {
 protected:
  // The single byte of content identifies a file, so a test can tell which one was copied or kept.
  void Make(const std::string& name, unsigned char fill = 'x') { WriteBytes(name, {fill}); }
};

TEST_F(TraceChooser, ListsByMaskInAnyCase) {
  for (const char* name :
       {"b.tr", "A.TR", "c.Tr", "My_Trace.trr", "d.TRR", "e.dat", "f.tr.bak", ".hidden.tr"}) {
    Make(name);
  }
  // A folder whose name fits the mask must not be listed.
  fs::create_directory("folder.tr");
  EXPECT_EQ(ListTraceFiles(false), (std::vector<std::string>{"A.TR", "b.tr", "c.Tr"}));
  // The order is by character code, with capitals first. Ignoring case would put "d.TRR" before
  // "My_Trace.trr".
  EXPECT_EQ(ListTraceFiles(true), (std::vector<std::string>{"My_Trace.trr", "d.TRR"}));
}

TEST_F(TraceChooser, OwnTraceIsCopiedIntoTheList) {
  AddOwnTrace(false);  // no "tr.dat" yet: nothing happens
  EXPECT_TRUE(ListTraceFiles(false).empty());
  Make("tr.dat", '1');
  Make("tr_ren.dat", '2');
  // This older copy must be replaced by the content of "tr.dat".
  Make("My_Trace.tr", 'o');
  AddOwnTrace(false);
  AddOwnTrace(true);
  EXPECT_EQ(ReadBytes("My_Trace.tr"), std::vector<unsigned char>{'1'});
  EXPECT_EQ(ReadBytes("My_Trace.trr"), std::vector<unsigned char>{'2'});
  EXPECT_EQ(ListTraceFiles(false), std::vector<std::string>{"My_Trace.tr"});
}

TEST_F(TraceChooser, OwnTraceCopyNeverWritesThroughALink) {
  Make("outside.bin", 'o');
  Make("tr.dat", '1');
  // The copy has to replace the link itself. Writing through it would change "outside.bin".
  fs::create_symlink(folder_ + "/outside.bin", "My_Trace.tr");
  AddOwnTrace(false);
  EXPECT_EQ(ReadBytes("outside.bin"), std::vector<unsigned char>{'o'});
  EXPECT_FALSE(fs::is_symlink("My_Trace.tr"));
  EXPECT_EQ(ReadBytes("My_Trace.tr"), std::vector<unsigned char>{'1'});
}

TEST_F(TraceChooser, NewNamesTakeTheModesExtension) {
  struct Case {
    const char* typed;
    bool box;
    const char* name;
  };
  // Only the part after the last dot is replaced, so "a.b.c" becomes "a.b.tr", and a name without
  // a dot just gains the extension.
  const Case cases[] = {
      {"best", false, "best.tr"},    {"best.txt", false, "best.tr"}, {"best", true, "best.trr"},
      {"best.tr", true, "best.trr"}, {"a.b.c", false, "a.b.tr"},     {"みんな", false, "みんな.tr"},
  };
  for (const Case& c : cases) EXPECT_EQ(TraceNameFor(c.typed, c.box), c.name) << c.typed;
}

TEST_F(TraceChooser, RenameMovesTheSelectedFile) {
  Make("old.tr");
  EXPECT_TRUE(RenameTrace(game.host, "old.tr", "new", false));
  EXPECT_EQ(ListTraceFiles(false), std::vector<std::string>{"new.tr"});
  // An empty selection fails silently, whereas an empty new name is refused with a message.
  EXPECT_FALSE(RenameTrace(game.host, "", "other", false));  // nothing selected: nothing at all
  EXPECT_TRUE(game.host.messages.empty());
}

TEST_F(TraceChooser, UnsafeOrFailingRenamesAreRefused) {
  Make("old.tr");
  Make("taken.tr", 't');
  fs::create_directory("sub");
  // "taken" becomes "taken.tr", which exists and must not be overwritten. The others hold path
  // separators, a leading dot, two dots in a row or control characters, or are empty.
  const char* refused[] = {"taken", "../up", "sub/in", "a\\b", ".hidden",
                           "",      "a..b",  "tab\tx", "x\x7f"};
  for (const char* typed : refused) {
    // Clearing the messages lets each refusal be checked for exactly one message of its own.
    game.host.messages.clear();
    EXPECT_FALSE(RenameTrace(game.host, "old.tr", typed, false)) << typed;
    EXPECT_EQ(game.host.messages, std::vector<std::string>{messages::kRenameFailed}) << typed;
  }
  // "fine" is an acceptable name, so these two calls fail because of the file to be renamed.
  EXPECT_FALSE(RenameTrace(game.host, "missing.tr", "fine", false));
  EXPECT_FALSE(RenameTrace(game.host, "old.tr", "fine", true));  // not listed under "*.TRR"
  EXPECT_EQ(ReadBytes("taken.tr"), std::vector<unsigned char>{'t'});
  EXPECT_EQ(ListTraceFiles(false), (std::vector<std::string>{"old.tr", "taken.tr"}));
  EXPECT_TRUE(fs::is_empty("sub"));
}

TEST_F(TraceChooser, DeleteTouchesOnlyListedFiles) {
  Make("a.tr");
  Make("keep.dat");
  // The file exists but does not fit the mask, so it must survive. The next call fails because
  // "a.tr" is not in the list for the other mode.
  EXPECT_FALSE(DeleteTrace("keep.dat", false));
  EXPECT_FALSE(DeleteTrace("a.tr", true));
  EXPECT_FALSE(DeleteTrace("", false));
  EXPECT_TRUE(fs::exists("a.tr"));
  EXPECT_TRUE(DeleteTrace("a.tr", false));
  EXPECT_FALSE(fs::exists("a.tr"));
  EXPECT_TRUE(fs::exists("keep.dat"));
}

TEST_F(TraceChooser, StartNeedsASelection) {
  EXPECT_FALSE(PickTrace(game->records, game.host, ""));
  EXPECT_EQ(game.host.messages, std::vector<std::string>{messages::kNoTraceChosen});
  EXPECT_TRUE(PickTrace(game->records, game.host, "a.tr"));
  EXPECT_EQ(game->records.TraceFileName, "a.tr");
}

}  // namespace
