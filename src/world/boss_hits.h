#pragma once

#include <cstdint>

struct World;
class WorldPort;

// The hit test of a boss part: its armour column, then its weak cell, which
// counts only for the active part and sets WeakPointHit.
int32_t TestBossHit(World& w, int32_t slot);
// A shot that counted on a boss part: bent away, unless it is a charged shot
// on the weak cell, which destroys the part and moves the phase on.
void StrikeBossPart(World& w, WorldPort& out, int32_t slot, int32_t hit);
