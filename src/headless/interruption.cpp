#include "headless/interruption.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t caught = 0;

void Note(int signal) {
  caught = signal;
}

}  // namespace

InterruptionCatcher::InterruptionCatcher() {
  caught = 0;  // a run of its own: what ended an earlier run in this process is past
  std::signal(SIGINT, Note);
  std::signal(SIGTERM, Note);
}

InterruptionCatcher::~InterruptionCatcher() {
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}

int CaughtSignal() {
  return caught;
}
