#pragma once

#include <QProxyStyle>

// The application style with hints that appear after the launcher's hint pause.
class HintPauseStyle : public QProxyStyle {
 public:
  explicit HintPauseStyle(int hintPauseMs);
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;

 private:
  int hintPauseMs_;
};
