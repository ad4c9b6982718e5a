#pragma once

#include <functional>
#include <string>

// An entry is answered only once it is on disk: however the service ends
// (SIGTERM, or SIGKILL as a crash ends it), every entry it answered is in the
// database when it starts again. `freshDatabase` names an empty database
// ("sqlite:PATH" or a PostgreSQL URL) at each call.
void ExpectNoAnsweredEntryIsLostBySigtermOrKill(const std::function<std::string()>& freshDatabase);
