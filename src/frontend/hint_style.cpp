/*
 * Answers the tooltip wake-up delay with the stored milliseconds and leaves every other style hint
 * to QProxyStyle.
 */
#include "frontend/hint_style.h"

HintPauseStyle::HintPauseStyle(int hintPauseMs) : hintPauseMs_(hintPauseMs) {}

int HintPauseStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return hintPauseMs_;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}
