#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "headless/recording_sound.h"
#include "play/driver.h"
#include "play/key_handlers.h"
#include "play/key_map.h"
#include "ports/frame_observer.h"
#include "sound/effects.h"
#include "support/test_support.h"

namespace {

constexpr int32_t kPressFrame = 60;

// Runs a play in which fire is pressed at the pump of kPressFrame and held for
// `held` frames, and notes every shot on the frame it leaves the craft.
class CraftFireTest : public ::testing::Test, public FrameObserver {
 protected:
  CraftFireTest() {
    InitDirectSound(game->sound, &device);
    CreateEffectSlots(game->sound, *game, game->host);
    game->observer = this;
    game->s.StartupDone = 1;
    game.launcher.SetChecked(LauncherControl::RadioButton4, true);
  }
  ~CraftFireTest() override { DestroyEffectSlots(game->sound); }

  void PassStarted(Game&) override {}
  void FramePresented(Game& g) override {
    for (int i = 1; i <= kShotSlots; ++i) {
      const PlayerShot& shot = g.world.shots.ShotTable[i];
      if (shot.Type > 0 && shot.Age == 1) shots.emplace_back(g.s.FrameNo, shot.Type);
    }
    if (g.s.FrameNo >= lastFrame) g.s.StopPlay = true;
  }

  // `key` is a physical key, taken through the player's mapping.
  void Play(int32_t held, int key = kVkSpace) {
    shots.clear();
    lastFrame = kPressFrame + held + 5;
    game.host.onPump = [this, held, key] {
      if (game->s.FrameNo == kPressFrame) PhysicalKeyDown(*game, key, kNoShift);
      if (game->s.FrameNo == kPressFrame + held) PhysicalKeyUp(*game, key, kNoShift);
    };
    Button4Click(*game);
  }

  // Audible plays, and stops (each stop halts every voice; voice 1 stands for it).
  int Count(EffectEvent::Kind kind, const std::string& effect) const {
    int n = 0;
    for (const EffectEvent& e : device.EventsOf(kind)) {
      const bool counted = kind == EffectEvent::Kind::Play ? e.volume == 0 : e.voice == 1;
      n += counted && e.effect.find(effect) != std::string::npos;
    }
    return n;
  }

  RecordingSoundDevice device;
  TestGame game;
  std::vector<std::pair<int32_t, int32_t>> shots;  // frame, type
  int32_t lastFrame = 0;
};

using Shots = std::vector<std::pair<int32_t, int32_t>>;
constexpr int32_t kFirst = kPressFrame + 1;

TEST_F(CraftFireTest, UpToTenFramesHeldGiveOneShot) {
  Play(10);
  EXPECT_EQ(shots, (Shots{{kFirst, 1}}));
  EXPECT_EQ(Count(EffectEvent::Kind::Play, "tame.wav"), 1);
  EXPECT_EQ(Count(EffectEvent::Kind::Stop, "tame.wav"), 1);
}

TEST_F(CraftFireTest, OneFrameHeldGivesOneShotAndNoChargeSound) {
  Play(1);
  EXPECT_EQ(shots, (Shots{{kFirst, 1}}));
  EXPECT_EQ(Count(EffectEvent::Kind::Play, "tame.wav"), 0);
}

TEST_F(CraftFireTest, ElevenToTwentyFramesGiveASecondNormalShotOnRelease) {
  Play(11);
  EXPECT_EQ(shots, (Shots{{kFirst, 1}, {kPressFrame + 12, 1}}));
}

TEST_F(CraftFireTest, TwentyFramesStillGiveANormalShot) {
  Play(20);
  EXPECT_EQ(shots, (Shots{{kFirst, 1}, {kPressFrame + 21, 1}}));
}

TEST_F(CraftFireTest, TwentyOneFramesOrMoreGiveAChargedShot) {
  Play(21);
  EXPECT_EQ(shots, (Shots{{kFirst, 1}, {kPressFrame + 22, 2}}));
  EXPECT_EQ(Count(EffectEvent::Kind::Play, "pow.wav"), 1);
}

TEST_F(CraftFireTest, HoldingFireGivesNoFurtherShots) {
  Play(60);
  EXPECT_EQ(shots, (Shots{{kFirst, 1}, {kPressFrame + 61, 2}}));
}

TEST_F(CraftFireTest, ChargeSoundStartsOnTheFourthFrameHeld) {
  std::vector<int32_t> levels;
  lastFrame = kPressFrame + 30;
  game.host.onPump = [this, &levels] {
    int key = kVkSpace;
    if (game->s.FrameNo == kPressFrame) FormKeyDown(*game, key, kNoShift);
    if (game->s.FrameNo == kPressFrame + 3) {
      EXPECT_EQ(Count(EffectEvent::Kind::Play, "tame.wav"), 0);
    }
    if (game->s.FrameNo == kPressFrame + 4) {
      EXPECT_EQ(Count(EffectEvent::Kind::Play, "tame.wav"), 1);
    }
    if (game->s.FrameNo > kPressFrame) levels.push_back(game->s.ChargeLevel);
  };
  Button4Click(*game);
  // Level k from the frame on which ChargeCount reaches 5k, at most 4.
  ASSERT_GE(levels.size(), 30u);
  EXPECT_EQ(levels[4], 0);   // count 4
  EXPECT_EQ(levels[5], 1);   // count 5
  EXPECT_EQ(levels[20], 4);  // count 20
  EXPECT_EQ(levels[29], 4);
}

// Autofire asks for a shot on every period-th frame held; a request finds a
// free slot only while fewer than five straight shots are in flight.
TEST_F(CraftFireTest, AutofireShootsANormalShotEveryNFramesWhileHeldAndNeverCharges) {
  for (int32_t period : {2, 3, 4}) {
    game->controls.Autofire = period;
    const int tameBefore = Count(EffectEvent::Kind::Play, "tame.wav");
    Play(30, 'Z');
    ASSERT_GE(shots.size(), 8u) << period;
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_EQ(shots[i].second, 1) << period;
      EXPECT_EQ((shots[i].first - kFirst) % period, 0) << period << " " << shots[i].first;
      EXPECT_LE(shots[i].first, kPressFrame + 30) << period;
      // The first five leave on consecutive requests.
      if (i < 5) {
        EXPECT_EQ(shots[i].first, kFirst + period * static_cast<int32_t>(i)) << period;
      }
    }
    EXPECT_EQ(Count(EffectEvent::Kind::Play, "tame.wav"), tameBefore) << period;
  }
}

TEST_F(CraftFireTest, WithAutofireTheChargeKeyChargesAsFireDidAndOffLeavesFireAsItWas) {
  game->controls.Autofire = 3;
  Play(21, 'X');
  EXPECT_EQ(shots, (Shots{{kFirst, 1}, {kPressFrame + 22, 2}}));
  // Autofire off: Z and X both charge, as fire always has.
  game->controls.Autofire = 0;
  Play(21, 'Z');
  EXPECT_EQ(shots, (Shots{{kFirst, 1}, {kPressFrame + 22, 2}}));
}

}  // namespace
