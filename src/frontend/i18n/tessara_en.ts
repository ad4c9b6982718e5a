<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Tessara</name>
    <message>
        <source>復刻版</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>ＴＩＶ ＳＯＦＴは、小さなシューティングを作り続ける個人の工房です。</source>
        <translation>TIV SOFT is a one-person workshop that keeps making small shooting games.</translation>
    </message>
    <message>
        <source>遊戯の設定</source>
        <translation>Game settings</translation>
    </message>
    <message>
        <source>「お楽しみ棒」を使用する</source>
        <translation>Use the joystick</translation>
    </message>
    <message>
        <source>ｼﾞｮｲｽﾃｨｯｸを使用できるようにします。</source>
        <translation>Lets you play with a joystick.</translation>
    </message>
    <message>
        <source>やさしくする（練習）</source>
        <translation>Easy (practice)</translation>
    </message>
    <message>
        <source>自機の弾数を増やします。</source>
        <translation>Gives your craft more shots.</translation>
    </message>
    <message>
        <source>標準速度</source>
        <translation>Standard speed</translation>
    </message>
    <message>
        <source>通常はここで遊んで下さい。</source>
        <translation>Play here normally.</translation>
    </message>
    <message>
        <source>少し高速の設定</source>
        <translation>A little faster</translation>
    </message>
    <message>
        <source>速いのが好みの方に。</source>
        <translation>For those who like it fast.</translation>
    </message>
    <message>
        <source>さらに高速の設定</source>
        <translation>Faster still</translation>
    </message>
    <message>
        <source>高速のマシンでなければ苦しい・・</source>
        <translation>Hard going unless your machine is fast...</translation>
    </message>
    <message>
        <source>最高の速度(調整無し）</source>
        <translation>Top speed (no timing)</translation>
    </message>
    <message>
        <source>時間管理をやめます。マシンの限界に挑戦！</source>
        <translation>No frame timing: try your machine's limit!</translation>
    </message>
    <message>
        <source> やさしい設定 </source>
        <translation> Easy setting </translation>
    </message>
    <message>
        <source>物　語</source>
        <translation>Story</translation>
    </message>
    <message>
        <source>Tessaraの物語（ストーリー）</source>
        <translation>The story of Tessara</translation>
    </message>
    <message>
        <source>操作説明</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>操作キーの説明です。</source>
        <translation>The keys you play with.</translation>
    </message>
    <message>
        <source>その他の情報</source>
        <translation>More info</translation>
    </message>
    <message>
        <source>付加情報やお勧め情報です。</source>
        <translation>Extra notes and tips.</translation>
    </message>
    <message>
        <source>最高得点</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>５位まで記録が残ります。</source>
        <translation>The five best scores are kept.</translation>
    </message>
    <message>
        <source>描写速度が１８／秒以上になれば理想です。</source>
        <translation>18 frames a second or more is ideal.</translation>
    </message>
    <message>
        <source>遊戯の中止は、ESCです。</source>
        <translation>Esc stops the play.</translation>
    </message>
    <message>
        <source>Tessara－開始</source>
        <translation>Start Tessara</translation>
    </message>
    <message>
        <source>遊戯を開始します</source>
        <translation>Starts the game</translation>
    </message>
    <message>
        <source>１位の遊戯を再現</source>
        <translation>Replay 1st place</translation>
    </message>
    <message>
        <source>模範演技を見てみましょう。</source>
        <translation>Watch the best play.</translation>
    </message>
    <message>
        <source>ご褒美</source>
        <translation>Reward</translation>
    </message>
    <message>
        <source>300点以上のスコアの人へのご褒美です。</source>
        <translation>A reward for scores of 300 or more.</translation>
    </message>
    <message>
        <source>インターネット・ランキング登録</source>
        <translation>Enter the Internet ranking</translation>
    </message>
    <message>
        <source>最高得点をインターネットを利用してＴＩＶのページに送信します。</source>
        <translation>Sends your best score to the TIV ranking page.</translation>
    </message>
    <message>
        <source>「Tessara」トレース</source>
        <translation>Tessara traces</translation>
    </message>
    <message>
        <source>トレースデータ一覧</source>
        <translation>Trace files</translation>
    </message>
    <message>
        <source>練習モードのトレースを表示</source>
        <translation>Show the practice-mode traces</translation>
    </message>
    <message>
        <source>ダウンロードしたトレースデータは、「Tessara」と</source>
        <translation>Put traces you download into the</translation>
    </message>
    <message>
        <source>同じディレクトリに入れましょう。一覧に表示されます。</source>
        <translation>game's folder: they appear in this list.</translation>
    </message>
    <message>
        <source>データ削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>名前を変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>自分のトレースを一覧に加える</source>
        <translation>Add my own trace to the list</translation>
    </message>
    <message>
        <source>スタート！</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>あなたの得点 </source>
        <translation>Your score </translation>
    </message>
    <message>
        <source>Tessaraの記録</source>
        <translation>Tessara records</translation>
    </message>
    <message>
        <source>現在までの得点記録</source>
        <translation>Best scores so far</translation>
    </message>
    <message>
        <source>やさしい設定の得点記録</source>
        <translation>Easy-setting scores</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>登録</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>ゲームは続行できると思いますが、サウンドが使用できないようです。音楽は鳴りません。&#xd;
（サウンドボードが無いか、ソフトシンセが原因の場合があります。ソフトシンセは使用でき&#xd;
ません。）&#xd;
&#xd;
このメッセーはＢＧＭをＯＦＦに設定すると表示されなくなります。</source>
        <translation>The game should go on, but sound seems unusable: there will be no music.&#xd;
(There may be no sound device, or a software synthesizer may be the cause.&#xd;
Software synthesizers cannot be used.)&#xd;
&#xd;
This message is no longer shown once the background music is switched off.</translation>
    </message>
    <message>
        <source>記録を保存できる場所がありません。今回の得点や設定は保存されません。</source>
        <translation>There is no place to save records: this session's scores and settings will not be kept.</translation>
    </message>
    <message>
        <source> 「Tessara」 復刻版  (Windows7,8対応 Ver 1.04）</source>
        <translation> Tessara, classic edition (Ver 1.04)</translation>
    </message>
    <message>
        <source>ファイル &quot;%1&quot; を開けません。</source>
        <translation>Cannot open the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>100点を超える記録がありませんので再現できません。</source>
        <translation>There is no record over 100 points, so there is nothing to replay.</translation>
    </message>
    <message>
        <source>300点以上のスコアを出すと、トレース機能を使用できます。</source>
        <translation>Score 300 points or more to use the traces.</translation>
    </message>
    <message>
        <source>トレースするファイルが選ばれていません。</source>
        <translation>No trace file is chosen.</translation>
    </message>
    <message>
        <source>名前を変更できませんでした。</source>
        <translation>The name could not be changed.</translation>
    </message>
    <message>
        <source>証明コードが不正です。まさかスコアデータを書き換えました？</source>
        <translation>The proof code is wrong. Did you edit the score data?</translation>
    </message>
    <message>
        <source>インターネットで送信ができないようです。</source>
        <translation>It seems the score cannot be sent over the Internet.</translation>
    </message>
    <message>
        <source>score.htm に書き込めませんでした。</source>
        <translation>Could not write score.htm.</translation>
    </message>
    <message>
        <source>このフォルダでは、すでに「Tessara」が起動しています。</source>
        <translation>Tessara is already running on this folder.</translation>
    </message>
    <message>
        <source>描写速度 </source>
        <translation>Drawing rate </translation>
    </message>
    <message>
        <source>/秒</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>readme.txt</source>
        <translation>readme_en.txt</translation>
    </message>
    <message>
        <source>sousa.txt</source>
        <translation>sousa_en.txt</translation>
    </message>
    <message>
        <source>sonota.txt</source>
        <translation>sonota_en.txt</translation>
    </message>
    <message>
        <source>tiv.txt</source>
        <translation>tiv_en.txt</translation>
    </message>
    <message>
        <source>練習飛行</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>記録に残らない練習です。Backspaceで巻き戻し、Tabでスロー、Hで当たり判定。</source>
        <translation>Practice that is never recorded. Backspace rewinds, Tab slows down, H shows the hit cells.</translation>
    </message>
    <message>
        <source>詳しい設定…</source>
        <translation>More options…</translation>
    </message>
    <message>
        <source>音量、画面、キーとボタン、連射などを設定します。</source>
        <translation>Volumes, screen, keys and buttons, autofire and more.</translation>
    </message>
    <message>
        <source>Tessaraの詳しい設定</source>
        <translation>Tessara options</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>音楽の音量</source>
        <translation>Music volume</translation>
    </message>
    <message>
        <source>効果音の音量</source>
        <translation>Effects volume</translation>
    </message>
    <message>
        <source>左右の広がり</source>
        <translation>Stereo width</translation>
    </message>
    <message>
        <source>100で効果音の左右はそのまま、0で真ん中（モノラル）です。</source>
        <translation>100 keeps the effects where the game pans them; 0 puts them all in the middle (mono).</translation>
    </message>
    <message>
        <source>ＢＧＭをＯＦＦにする</source>
        <translation>Music off</translation>
    </message>
    <message>
        <source>サウンドボードの関係でエラーが出る場合など</source>
        <translation>For example when the sound card gives errors</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>拡大の仕方</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>縦横比を保つ</source>
        <translation>Keep the aspect</translation>
    </message>
    <message>
        <source>整数倍</source>
        <translation>Whole multiples</translation>
    </message>
    <message>
        <source>整数倍から滑らかに</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>言語（次の起動から）</source>
        <translation>Language (from the next start)</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>全画面で遊ぶ</source>
        <translation>Play full screen</translation>
    </message>
    <message>
        <source>点滅を抑える</source>
        <translation>Reduce flashes</translation>
    </message>
    <message>
        <source>画面全体が白く光る場面を暗くし、自機の爆発の光を一度にします。</source>
        <translation>Dims the frames that light the whole screen and flashes only once when the craft is lost.</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>連射</source>
        <translation>Autofire</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>2フレームごと</source>
        <translation>Every 2 frames</translation>
    </message>
    <message>
        <source>3フレームごと</source>
        <translation>Every 3 frames</translation>
    </message>
    <message>
        <source>4フレームごと</source>
        <translation>Every 4 frames</translation>
    </message>
    <message>
        <source>発射を押し続けると通常弾を連射します。溜め撃ちは溜め撃ちのキーで。</source>
        <translation>Holding fire shoots a stream of normal shots; the charge key charges.</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>ボタン</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>キーの名前を一つか二つ、コンマで区切って（例: up,kp8）</source>
        <translation>One or two key names, separated by a comma (for example up,kp8)</translation>
    </message>
    <message>
        <source>ボタンの名前を一つか二つ（a b x y start back など）、空なら無し</source>
        <translation>One or two button names (a b x y start back ...), empty for none</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>発射</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>溜め撃ち</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>キーとボタンの設定が使えません。</source>
        <translation>These keys and buttons cannot be used.</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>The settings could not be stored.</translation>
    </message>
    <message>
        <source>画面を保存しました</source>
        <translation>Screenshot saved</translation>
    </message>
    <message>
        <source>最初から</source>
        <translation>From the start</translation>
    </message>
    <message>
        <source>区間 %1 の始めから</source>
        <translation>From the start of section %1</translation>
    </message>
    <message>
        <source>トレースから（F で操縦）…</source>
        <translation>From a trace (F takes over)…</translation>
    </message>
    <message>
        <source>トレースから</source>
        <translation>From a trace</translation>
    </message>
    <message>
        <source>トレース (*.dat *.tr *.trr);;すべてのファイル (*)</source>
        <translation>Traces (*.dat *.tr *.trr);;All files (*)</translation>
    </message>
    <message>
        <source>このファイルはトレースとして読めません。</source>
        <translation>This file cannot be read as a trace.</translation>
    </message>
</context>
</TS>
