#pragma once

#include <string>

// Entries added as one group, the same whichever database (`url`) holds them:
// each learns its own number, and the ranking ends as if they had come one by
// one (the highest score of an identifier, the earlier on equal scores, a
// verified best kept); names of any text come back as they went in.
void ExpectAGroupEndsAsOneByOne(const std::string& url);
// One entry the database refuses fails its whole group, which leaves nothing.
void ExpectABadEntryLeavesNothingOfItsGroup(const std::string& url);
