#pragma once

#include <string>

// What every database must give the board's watch and trace links, checked
// against a running service that serves the web edition (WebFolder()).

// A stand-in for the web edition's folder: a page and a core file.
std::string WebFolder();
// Posts two entries, verifies one with a trace of the game and expects its
// trace served byte for byte and linked, the other neither.
void ExpectOnlyAVerifiedEntryLinksItsTrace(int port);
