/*
 * Checks how Qt key events turn into the game's key codes, first by direct calls and then through
 * a widget. The KeyMappingTest cases call MapQtKey and DeliveryOf with plain values and need no
 * window. The KeyWindowTest cases send events to a KeyWindow, whose handlers pass them to
 * DeliverKeyEvent, and then read the resulting state in game->s. KeyWindow adds up the results of
 * those calls, so a test can also tell that an event was dropped.
 */
#include "frontend/qtest.h"
//
#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "frontend/frontend_fixture.h"
#include "frontend/key_mapping.h"
#include "support/test_support.h"

namespace {

constexpr ShiftState kShiftCtrl = kShiftDown | kCtrlDown;

struct Case {
  const char* what;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  // 0 where no scan code is supplied, so shift+1 must be recognised from its symbol. With 11, even
  // Key_QuoteDbl gives '2', as the physical key then decides.
  quint32 scanCode;
  bool press;
  int key;
  // The state after the event: pressing Shift with no modifiers gives kShiftDown, and releasing it
  // while ShiftModifier is still reported gives kNoShift.
  ShiftState shift;
};

// Related rows vary one input to show what decides the code: Key_2 gives '2' alone but kVkNumpad2
// with KeypadModifier, whereas Key_Left stays kVkLeft with either.
TEST(KeyMappingTest, QtKeysToVirtualKeys) {
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
  const Case cases[] = {
      {"left", Qt::Key_Left, none, 0, true, kVkLeft, kNoShift},
      {"right", Qt::Key_Right, none, 0, true, kVkRight, kNoShift},
      {"up", Qt::Key_Up, none, 0, true, kVkUp, kNoShift},
      {"down", Qt::Key_Down, none, 0, true, kVkDown, kNoShift},
      {"keypad 2", Qt::Key_2, pad, 0, true, kVkNumpad2, kNoShift},
      {"keypad 4", Qt::Key_4, pad, 0, true, kVkNumpad4, kNoShift},
      {"keypad 6", Qt::Key_6, pad, 0, true, kVkNumpad6, kNoShift},
      {"keypad 8", Qt::Key_8, pad, 0, true, kVkNumpad8, kNoShift},
      {"keypad arrow without num lock", Qt::Key_Left, pad, 0, true, kVkLeft, kNoShift},
      {"digit 2", Qt::Key_2, none, 0, true, '2', kNoShift},
      {"keypad +", Qt::Key_Plus, pad, 0, true, kVkAdd, kNoShift},
      {"keypad -", Qt::Key_Minus, pad, 0, true, kVkSubtract, kNoShift},
      {"z", Qt::Key_Z, none, 0, true, kVkZ, kNoShift},
      {"x", Qt::Key_X, none, 0, true, kVkX, kNoShift},
      {"space", Qt::Key_Space, none, 0, true, kVkSpace, kNoShift},
      {"full stop", Qt::Key_Period, none, 0, true, 190, kNoShift},
      {"keypad full stop", Qt::Key_Period, pad, 0, true, kVkDecimal, kNoShift},
      {"return", Qt::Key_Return, none, 0, true, kVkReturn, kNoShift},
      {"keypad enter", Qt::Key_Enter, pad, 0, true, kVkReturn, kNoShift},
      {"escape", Qt::Key_Escape, none, 0, true, kVkEscape, kNoShift},
      {"ctrl+e", Qt::Key_E, Qt::ControlModifier, 0, true, kVkE, kCtrlDown},
      {"shift+ctrl+c", Qt::Key_C, Qt::ShiftModifier | Qt::ControlModifier, 0, true, kVkC,
       kShiftCtrl},
      {"alt+m", Qt::Key_M, Qt::AltModifier, 0, true, kVkM, kAltDown},
      {"shift+1 by scan code", Qt::Key_Exclam, Qt::ShiftModifier, 10, true, kVk1, kShiftDown},
      {"shift+2 on another layout", Qt::Key_QuoteDbl, Qt::ShiftModifier, 11, true, '2', kShiftDown},
      {"shift+1 without scan code", Qt::Key_Exclam, Qt::ShiftModifier, 0, true, kVk1, kShiftDown},
      {"shift+0 without scan code", Qt::Key_ParenRight, Qt::ShiftModifier, 0, true, kVk0,
       kShiftDown},
      {"shift goes down", Qt::Key_Shift, none, 50, true, kVkShift, kShiftDown},
      {"shift comes up", Qt::Key_Shift, Qt::ShiftModifier, 50, false, kVkShift, kNoShift},
      {"ctrl goes down with shift held", Qt::Key_Control, Qt::ShiftModifier, 37, true, kVkControl,
       kShiftCtrl},
      {"ctrl comes up", Qt::Key_Control, Qt::ControlModifier, 37, false, kVkControl, kNoShift},
      {"f5", Qt::Key_F5, none, 0, true, kVkF1 + 4, kNoShift},
  };
  for (const Case& c : cases) {
    const std::optional<GameKey> mapped = MapQtKey(c.qtKey, c.modifiers, c.scanCode, c.press);
    // An unmapped key ends the test here, as the lines below dereference the optional.
    ASSERT_TRUE(mapped) << c.what;
    EXPECT_EQ(mapped->key, c.key) << c.what;
    EXPECT_EQ(mapped->shift, c.shift) << c.what;
  }
}

// Key_Exclam gives kVk1 in the table above when ShiftModifier is set, so the symbol alone is not
// enough.
TEST(KeyMappingTest, KeysWithoutACodeAreNotMapped) {
  EXPECT_FALSE(MapQtKey(Qt::Key_Meta, Qt::NoModifier, 0, true));
  EXPECT_FALSE(MapQtKey(Qt::Key_Exclam, Qt::NoModifier, 0, true));  // unshifted: not a digit
  EXPECT_FALSE(MapQtKey(Qt::Key_VolumeUp, Qt::NoModifier, 0, true));
}

// A held key can arrive from Qt as release and press pairs flagged as auto-repeat. Passing those
// releases on would make the key seem let go at each repeat.
TEST(KeyMappingTest, AutoRepeatRepeatsKeyDownsAndDropsItsReleases) {
  EXPECT_EQ(DeliveryOf(QEvent::KeyPress, false), KeyDelivery::KeyDown);
  EXPECT_EQ(DeliveryOf(QEvent::KeyPress, true), KeyDelivery::KeyDown);
  EXPECT_EQ(DeliveryOf(QEvent::KeyRelease, true), KeyDelivery::None);
  EXPECT_EQ(DeliveryOf(QEvent::KeyRelease, false), KeyDelivery::KeyUp);
  EXPECT_EQ(DeliveryOf(QEvent::ShortcutOverride, false), KeyDelivery::None);
}

// An offscreen window that hands its keys to the game, as the play window does.
class KeyWindow : public QWidget {
 public:
  explicit KeyWindow(Game& g) : g_(g) {}
  // Grows by one for an event passed on and by nothing for a dropped one.
  int delivered = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override { delivered += DeliverKeyEvent(g_, *event); }
  void keyReleaseEvent(QKeyEvent* event) override { delivered += DeliverKeyEvent(g_, *event); }

 private:
  Game& g_;
};

class KeyWindowTest : public ::testing::Test {
 protected:
  // A QWidget cannot be built without a QApplication, and `window` is a fixture member, so SetUp
  // would be too late for this.
  static void SetUpTestSuite() { EnsureApplication(); }
  TestGame game;
  KeyWindow window{*game};
};

TEST_F(KeyWindowTest, HeldKeysReachTheGameAndReleasesLetGo) {
  QTest::keyPress(&window, Qt::Key_4, Qt::KeypadModifier);
  QTest::keyPress(&window, Qt::Key_X);
  EXPECT_EQ(game->s.HeldLeft, 1);
  EXPECT_EQ(game->s.HeldFire, 1);
  // The modifier is needed again: it decides between the keypad code and the digit.
  QTest::keyRelease(&window, Qt::Key_4, Qt::KeypadModifier);
  QTest::keyRelease(&window, Qt::Key_X);
  EXPECT_EQ(game->s.HeldLeft, 0);
  EXPECT_EQ(game->s.HeldFire, 0);
  EXPECT_EQ(window.delivered, 4);
}

TEST_F(KeyWindowTest, AutoRepeatKeepsTheKeyHeld) {
  QTest::keyPress(&window, Qt::Key_Up);
  QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&window, &repeatedRelease);
  // Checked before the repeated press, which would set the flag again and hide a wrong release.
  EXPECT_EQ(game->s.HeldUp, 1);
  QKeyEvent repeatedPress(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&window, &repeatedPress);
  EXPECT_EQ(window.delivered, 2);
  QTest::keyRelease(&window, Qt::Key_Up);
  EXPECT_EQ(game->s.HeldUp, 0);
}

TEST_F(KeyWindowTest, ChordsArriveWithTheirModifierSet) {
  game->s.FrameNo = 10;
  QTest::keyClick(&window, Qt::Key_P, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(game->s.SkipIntro, 1);
  QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(game->s.StopPlay);
}

}  // namespace
