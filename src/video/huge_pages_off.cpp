/*
 * Sets the process's no-huge-pages flag only if it was clear, and later undoes only that.
 */
#include "video/huge_pages_off.h"

#include <sys/prctl.h>

HugePagesOff::HugePagesOff() {
  turnedOff_ =
      prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 0 && prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) == 0;
}

HugePagesOff::~HugePagesOff() {
  if (turnedOff_) prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
}
