/*
 * Hands the overlay line of the play code to Qt as a QString.
 */
#include "frontend/training_overlay.h"

#include "play/overlay_text.h"

QString TrainingOverlayText(const Game& g) {
  return QString::fromStdString(TrainingOverlayLine(g));
}
