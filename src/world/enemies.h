#pragma once

struct World;
class WorldPort;

// Once a frame, after the player shots have stamped ShotGrid: every occupied
// slot in order runs its kind's behaviour, its hit test and hit, its blast,
// and is freed when it has left the field or its blast is over.
void UpdateEnemies(World& w, WorldPort& out);
