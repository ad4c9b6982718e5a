// Entries added as one group to SQLite (the PostgreSQL suite runs the same checks).
#include <gtest/gtest.h>

#include "ranking/entry_group_check.h"
#include "ranking/ranking_client.h"

namespace {

TEST(SqliteEntryGroups, EndAsOneByOne) {
  ExpectAGroupEndsAsOneByOne(SqliteUrl());
}

TEST(SqliteEntryGroups, ABadEntryLeavesNothingOfItsGroup) {
  ExpectABadEntryLeavesNothingOfItsGroup(SqliteUrl());
}

}  // namespace
