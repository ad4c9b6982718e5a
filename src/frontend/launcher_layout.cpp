// The launcher's controls, at the positions and in the colours of its form.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frontend/form_controls.h"
#include "frontend/launcher_window.h"
#include "frontend/play_view.h"

using namespace controls;

namespace {

const QColor kTitleColour{128, 0, 64};

}  // namespace

// Creates parents before children: LauncherPanel has to exist before the three builders called
// below, which place their frames in it. The constructor runs this ahead of ConnectHandlers, which
// uses these pointers and looks up the other buttons by object name.
void LauncherMainWindow::BuildControls() {
  // Child positions count from the panel's own corner, which lies outside the window. A control at
  // (438, 44) in the panel therefore appears at (433, 37) in the window.
  LauncherPanel = MakePanel(this, "LauncherPanel", QRect(-5, -7, 529, 389), Bevel::None);
  TitlePicture = MakePicture(LauncherPanel, "TitlePicture", QRect(94, 14, 337, 55), {});

  EditionLabel = MakeLabel(LauncherPanel, "EditionLabel", 444, 16, QStringLiteral("復刻版"));
  SetPixelFont(EditionLabel, 19, true);
  SetTextColour(EditionLabel, kTitleColour);
  EditionLabel->adjustSize();
  // A QLabel has no double-click signal, so eventFilter picks the event out by comparing the
  // watched object with this label.
  EditionLabel->installEventFilter(this);

  // Held in no member: ConnectHandlers finds this button by its object name, so the name has to be
  // changed in both places together.
  auto* makerButton = MakeButton(
      LauncherPanel, "MakerButton", QRect(438, 44, 71, 23), QStringLiteral("TIV SOFT"),
      QStringLiteral("ＴＩＶ ＳＯＦＴは、小さなシューティングを作り続ける個人の工房です。"));
  SetPixelFont(makerButton, 11);
  SetTextColour(makerButton, kGreen);

  CraftPanel = MakePanel(LauncherPanel, "CraftPanel", QRect(2, 4, 87, 71), Bevel::None);
  // As a child of CraftPanel the picture is clipped at that panel's edges, which lets it wait
  // unseen at a negative x before it slides in.
  CraftPicture = MakePicture(CraftPanel, "CraftPicture", QRect(0, 3, 61, 65), {});

  BuildOptionPanel();
  BuildTextPanel();
  BuildStartButtons();

  // The code box and the play view are children of the window, not of LauncherPanel, so hiding the
  // panel for a play does not hide them.
  CodeBox = new QLineEdit(QStringLiteral("見たらだめ～っ！"), this);
  CodeBox->setObjectName("CodeBox");
  CodeBox->setGeometry(108, 128, 127, 20);
  CodeBox->hide();

  // resizeEvent uses this pointer without a null test, so the view must exist before the window is
  // first shown.
  playView_ = new PlayView(this);
  playView_->setObjectName("PlayView");
  playView_->hide();
}

void LauncherMainWindow::BuildOptionPanel() {
  QFrame* optionPanel =
      MakePanel(LauncherPanel, "OptionPanel", QRect(320, 76, 191, 193), Bevel::Raised);
  QLabel* optionTitle = MakeLabel(optionPanel, "OptionTitle", 46, 6, QStringLiteral("遊戯の設定"));
  SetPixelFont(optionTitle, 19, true);
  SetTextColour(optionTitle, kRed);
  optionTitle->adjustSize();

  JoystickBox =
      MakeCheckBox(optionPanel, "JoystickBox", 16, 41, QStringLiteral("「お楽しみ棒」を使用する"),
                   QStringLiteral("ｼﾞｮｲｽﾃｨｯｸを使用できるようにします。"));
  SetTextColour(JoystickBox, kGreen);
  PracticeBox =
      MakeCheckBox(optionPanel, "PracticeBox", 16, 63, QStringLiteral("やさしくする（練習）"),
                   QStringLiteral("自機の弾数を増やします。"));
  SetTextColour(PracticeBox, kNavy);
  MakeButton(optionPanel, "OptionsButton", QRect(16, 86, 94, 22), QStringLiteral("詳しい設定…"),
             QStringLiteral("音量、画面、キーとボタン、連射などを設定します。"));
  MakeButton(
      optionPanel, "TrainingButton", QRect(112, 86, 66, 22), QStringLiteral("練習飛行"),
      QStringLiteral("記録に残らない練習です。Backspaceで巻き戻し、Tabでスロー、Hで当たり判定。"));

  struct Speed {
    const char* name;
    int top;
    const char* caption;
    const char* hint;
  };
  // The order is fixed by IsChecked and SetChecked, which index SpeedButtons by the distance from
  // RadioButton1. With consecutive enum values RadioButton3 gives 3 - 1 = 2, the button at top
  // 152.
  const Speed speeds[4] = {
      {"StandardSpeedButton", 112, "標準速度", "通常はここで遊んで下さい。"},
      {"FastSpeedButton", 132, "少し高速の設定", "速いのが好みの方に。"},
      {"FasterSpeedButton", 152, "さらに高速の設定", "高速のマシンでなければ苦しい・・"},
      {"UntimedSpeedButton", 172, "最高の速度(調整無し）",
       "時間管理をやめます。マシンの限界に挑戦！"},
  };
  for (int i = 0; i < 4; ++i) {
    SpeedButtons[i] =
        MakeRadioButton(optionPanel, speeds[i].name, 16, speeds[i].top,
                        QString::fromUtf8(speeds[i].caption), QString::fromUtf8(speeds[i].hint));
  }
  // Radio buttons with the same parent exclude each other, so checking one here leaves exactly one
  // speed chosen from the start.
  SpeedButtons[0]->setChecked(true);
}

void LauncherMainWindow::BuildTextPanel() {
  QFrame* textPanel = MakePanel(LauncherPanel, "TextPanel", QRect(18, 76, 289, 304), Bevel::Raised);
  ScenePicture = MakePicture(textPanel, "ScenePicture", QRect(18, 14, 252, 175), {});
  // A disabled picture: it takes no clicks but keeps its colours.
  ScenePicture->setAttribute(Qt::WA_TransparentForMouseEvents);

  // Created after ScenePicture and inside its area (x 18 to 270, y 14 to 189), so it is stacked on
  // top of the picture. It stays hidden until ShowEasyLabel shows it.
  PracticeBanner = MakeLabel(textPanel, "PracticeBanner", 72, 80, QStringLiteral(" やさしい設定 "));
  SetPixelFont(PracticeBanner, 24);
  SetTextColour(PracticeBanner, kYellow);
  SetBackground(PracticeBanner, kNavy);
  PracticeBanner->adjustSize();
  PracticeBanner->hide();

  // TextButtonClicked chooses the text file by these object names, so a renamed button would open
  // the file meant for unmatched names.
  MakeButton(textPanel, "StoryButton", QRect(32, 206, 105, 26), QStringLiteral("物　語"),
             QStringLiteral("Tessaraの物語（ストーリー）"));
  MakeButton(textPanel, "ControlsButton", QRect(154, 206, 105, 26), QStringLiteral("操作説明"),
             QStringLiteral("操作キーの説明です。"));
  MakeButton(textPanel, "MoreInfoButton", QRect(32, 238, 105, 26), QStringLiteral("その他の情報"),
             QStringLiteral("付加情報やお勧め情報です。"));
  MakeButton(textPanel, "RecordsButton", QRect(154, 238, 105, 26), QStringLiteral("最高得点"),
             QStringLiteral("５位まで記録が残ります。"));

  DrawRateLabel = MakeLabel(textPanel, "DrawRateLabel", -13, 276,
                            QStringLiteral("描写速度が１８／秒以上になれば理想です。"));
  // The fixed width replaces the one fitted to the first text. ShowDrawRate later changes only the
  // text, which stays centred around x = -13 + 160 = 147 whatever its length.
  DrawRateLabel->setGeometry(-13, 276, 320, 19);
  DrawRateLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SetTextColour(DrawRateLabel, kRed);
}

void LauncherMainWindow::BuildStartButtons() {
  // Each backdrop is created before the buttons that lie on it, because later siblings are stacked
  // above earlier ones. This one leaves a 5 pixel border: 320 to 511 across against the button's
  // 325 to 506.
  new Shape(LauncherPanel, "StartBackdrop", QRect(320, 274, 191, 39), kRed);
  // The hint lies wholly within the start button's rectangle and below it in the stacking order,
  // so the button covers it whenever both are shown.
  QLabel* stopHint =
      MakeLabel(LauncherPanel, "StopHint", 338, 292, QStringLiteral("遊戯の中止は、ESCです。"));
  stopHint->setGeometry(338, 292, 155, 15);
  stopHint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SetTextColour(stopHint, kBlue);

  StartButton = MakeButton(LauncherPanel, "StartButton", QRect(325, 279, 181, 29),
                           QStringLiteral("Tessara－開始"), QStringLiteral("遊戯を開始します"));
  SetPixelFont(StartButton, 16);
  // No play can be started by this button until EnableStartButton has been called.
  StartButton->setEnabled(false);

  new Shape(LauncherPanel, "ReplayBackdrop", QRect(320, 318, 191, 28), kNavy);
  MakeButton(LauncherPanel, "ReplayButton", QRect(324, 322, 109, 21),
             QStringLiteral("１位の遊戯を再現"), QStringLiteral("模範演技を見てみましょう。"));
  auto* rewardButton =
      MakeButton(LauncherPanel, "RewardButton", QRect(437, 322, 69, 21), QStringLiteral("ご褒美"),
                 QStringLiteral("300点以上のスコアの人へのご褒美です。"));
  SetPixelFont(rewardButton, 13);
  SetTextColour(rewardButton, kRed);

  new Shape(LauncherPanel, "RankingBackdrop", QRect(320, 350, 191, 29), kGreen);
  MakeButton(LauncherPanel, "RankingButton", QRect(324, 354, 183, 22),
             QStringLiteral("インターネット・ランキング登録"),
             QStringLiteral("最高得点をインターネットを利用してＴＩＶのページに送信します。"));
}

// Separate from BuildControls because the data folder is not known while the window is
// constructed; StartUp calls this after choosing it.
void LauncherMainWindow::LoadPictures() {
  TitlePicture->setPixmap(LoadPicture(QStringLiteral("image8.bmp")));
  ScenePicture->setPixmap(LoadPicture(QStringLiteral("image9.bmp")));
  CraftPicture->setPixmap(LoadPicture(QStringLiteral("image10.bmp"), true));
}
