#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

// Runs each records test in a fresh empty folder of its own as the working
// directory, since the game opens its files by bare name.
class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    folder_ = MakeTempDir();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    // Never clean up anything but the folder made for this test.
    std::error_code error;
    if (folder_.rfind("/tmp/tessara_test_", 0) == 0) std::filesystem::remove_all(folder_, error);
  }

  TestGame game;
  std::filesystem::path previous_;
  std::string folder_;
};
