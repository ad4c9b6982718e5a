#pragma once

#include "ranking/sql_dialect.h"
#include "ranking/sql_writer.h"

// Entries added together. Each job's parameters are the entry's identifier
// key, name, message, score and time; its row holds the entry's number. A
// group ends as its entries one after the other would: each identifier's
// unverified best is its highest score, the earlier entry on equal scores.
// Where the database takes arrays, the whole group is one statement (one trip
// to the server, committing by itself).
SqlWriter::Together EntryGroup(const SqlDialect& dialect);
