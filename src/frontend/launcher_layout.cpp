// The launcher's controls, at the positions and in the colours of its form.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frontend/form_controls.h"
#include "frontend/launcher_form.h"
#include "frontend/play_view.h"

using namespace controls;

namespace {

const QColor kTitleColour{128, 0, 64};

}  // namespace

void TForm1::BuildControls() {
  Panel1 = MakePanel(this, "Panel1", QRect(-5, -7, 529, 389), Bevel::None);
  Image8 = MakePicture(Panel1, "Image8", QRect(94, 14, 337, 55), {});

  Label2 = MakeLabel(Panel1, "Label2", 444, 16, QStringLiteral("復刻版"));
  SetPixelFont(Label2, 19, true);
  SetTextColour(Label2, kTitleColour);
  Label2->adjustSize();
  Label2->installEventFilter(this);

  auto* bitBtn1 = MakeButton(
      Panel1, "BitBtn1", QRect(438, 44, 71, 23), QStringLiteral("TIV SOFT"),
      QStringLiteral("ＴＩＶ ＳＯＦＴは、小さなシューティングを作り続ける個人の工房です。"));
  SetPixelFont(bitBtn1, 11);
  SetTextColour(bitBtn1, kGreen);

  Panel4 = MakePanel(Panel1, "Panel4", QRect(2, 4, 87, 71), Bevel::None);
  Image10 = MakePicture(Panel4, "Image10", QRect(0, 3, 61, 65), {});

  BuildOptionPanel();
  BuildTextPanel();
  BuildStartButtons();

  Edit2 = new QLineEdit(QStringLiteral("見たらだめ～っ！"), this);
  Edit2->setObjectName("Edit2");
  Edit2->setGeometry(108, 128, 127, 20);
  Edit2->hide();

  playView_ = new PlayView(this);
  playView_->setObjectName("PlayView");
  playView_->hide();
}

void TForm1::BuildOptionPanel() {
  QFrame* panel2 = MakePanel(Panel1, "Panel2", QRect(320, 76, 191, 193), Bevel::Raised);
  QLabel* label3 = MakeLabel(panel2, "Label3", 46, 6, QStringLiteral("遊戯の設定"));
  SetPixelFont(label3, 19, true);
  SetTextColour(label3, kRed);
  label3->adjustSize();

  CheckBox1 = MakeCheckBox(panel2, "CheckBox1", 16, 41, QStringLiteral("「お楽しみ棒」を使用する"),
                           QStringLiteral("ｼﾞｮｲｽﾃｨｯｸを使用できるようにします。"));
  SetTextColour(CheckBox1, kGreen);
  CheckBox4 = MakeCheckBox(panel2, "CheckBox4", 16, 63, QStringLiteral("やさしくする（練習）"),
                           QStringLiteral("自機の弾数を増やします。"));
  SetTextColour(CheckBox4, kNavy);

  struct Speed {
    const char* name;
    int top;
    const char* caption;
    const char* hint;
  };
  const Speed speeds[4] = {
      {"RadioButton1", 112, "標準速度", "通常はここで遊んで下さい。"},
      {"RadioButton2", 132, "少し高速の設定", "速いのが好みの方に。"},
      {"RadioButton3", 152, "さらに高速の設定", "高速のマシンでなければ苦しい・・"},
      {"RadioButton4", 172, "最高の速度(調整無し）", "時間管理をやめます。マシンの限界に挑戦！"},
  };
  for (int i = 0; i < 4; ++i) {
    RadioButtons[i] =
        MakeRadioButton(panel2, speeds[i].name, 16, speeds[i].top,
                        QString::fromUtf8(speeds[i].caption), QString::fromUtf8(speeds[i].hint));
  }
  RadioButtons[0]->setChecked(true);
}

void TForm1::BuildTextPanel() {
  QFrame* panel3 = MakePanel(Panel1, "Panel3", QRect(18, 76, 289, 304), Bevel::Raised);
  Image9 = MakePicture(panel3, "Image9", QRect(18, 14, 252, 175), {});
  // A disabled picture: it takes no clicks but keeps its colours.
  Image9->setAttribute(Qt::WA_TransparentForMouseEvents);

  Label9 = MakeLabel(panel3, "Label9", 72, 80, QStringLiteral(" やさしい設定 "));
  SetPixelFont(Label9, 24);
  SetTextColour(Label9, kYellow);
  SetBackground(Label9, kNavy);
  Label9->adjustSize();
  Label9->hide();

  MakeButton(panel3, "Button6", QRect(32, 206, 105, 26), QStringLiteral("物　語"),
             QStringLiteral("Tessaraの物語（ストーリー）"));
  MakeButton(panel3, "Button7", QRect(154, 206, 105, 26), QStringLiteral("操作説明"),
             QStringLiteral("操作キーの説明です。"));
  MakeButton(panel3, "Button8", QRect(32, 238, 105, 26), QStringLiteral("その他の情報"),
             QStringLiteral("付加情報やお勧め情報です。"));
  MakeButton(panel3, "Button9", QRect(154, 238, 105, 26), QStringLiteral("最高得点"),
             QStringLiteral("５位まで記録が残ります。"));

  Label4 = MakeLabel(panel3, "Label4", -13, 276,
                     QStringLiteral("描写速度が１８／秒以上になれば理想です。"));
  Label4->setGeometry(-13, 276, 320, 19);
  Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SetTextColour(Label4, kRed);
}

void TForm1::BuildStartButtons() {
  new Shape(Panel1, "Shape1", QRect(320, 274, 191, 39), kRed);
  QLabel* label1 = MakeLabel(Panel1, "Label1", 338, 292, QStringLiteral("遊戯の中止は、ESCです。"));
  label1->setGeometry(338, 292, 155, 15);
  label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SetTextColour(label1, kBlue);

  Button4 = MakeButton(Panel1, "Button4", QRect(325, 279, 181, 29), QStringLiteral("Tessara－開始"),
                       QStringLiteral("遊戯を開始します"));
  SetPixelFont(Button4, 16);
  Button4->setEnabled(false);

  new Shape(Panel1, "Shape2", QRect(320, 318, 191, 28), kNavy);
  MakeButton(Panel1, "Button10", QRect(324, 322, 109, 21), QStringLiteral("１位の遊戯を再現"),
             QStringLiteral("模範演技を見てみましょう。"));
  auto* bitBtn2 = MakeButton(Panel1, "BitBtn2", QRect(437, 322, 69, 21), QStringLiteral("ご褒美"),
                             QStringLiteral("300点以上のスコアの人へのご褒美です。"));
  SetPixelFont(bitBtn2, 13);
  SetTextColour(bitBtn2, kRed);

  new Shape(Panel1, "Shape3", QRect(320, 350, 191, 29), kGreen);
  MakeButton(Panel1, "BitBtn3", QRect(324, 354, 183, 22),
             QStringLiteral("インターネット・ランキング登録"),
             QStringLiteral("最高得点をインターネットを利用してＴＩＶのページに送信します。"));
}

void TForm1::LoadPictures() {
  Image8->setPixmap(LoadPicture(QStringLiteral("image8.bmp")));
  Image9->setPixmap(LoadPicture(QStringLiteral("image9.bmp")));
  Image10->setPixmap(LoadPicture(QStringLiteral("image10.bmp"), true));
}
