<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>dromly::BmpFile</name>
    <message>
        <source>ファイルがありません</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>ファイルを開く権限がありません</source>
        <translation>no permission to open the file</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>ファイルを読み込めません</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>BMP 画像ではありません</source>
        <translation>not a BMP picture</translation>
    </message>
    <message>
        <source>ファイルが途中で切れています</source>
        <translation>the file is cut short</translation>
    </message>
    <message>
        <source>画像が大きすぎます</source>
        <translation>the picture is too large</translation>
    </message>
    <message>
        <source>BMP 画像として読めません</source>
        <translation>cannot be read as a BMP picture</translation>
    </message>
</context>
<context>
    <name>dromly::BuiltinPictures</name>
    <message>
        <source>終わり</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>dromly::ComfortOverlays</name>
    <message>
        <source>一時停止</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>P で再開</source>
        <translation>P to resume</translation>
    </message>
    <message>
        <source>水が出るまで</source>
        <translation>Water in</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>昇進 %1 点</source>
        <translation>Goal %1</translation>
    </message>
    <message>
        <source>―</source>
        <translation>-</translation>
    </message>
    <message>
        <source>最高 %1 点</source>
        <translation>Best %1</translation>
    </message>
    <message>
        <source>今日最高 %1 点</source>
        <translation>Today&apos;s best %1</translation>
    </message>
</context>
<context>
    <name>dromly::DifficultyPicture</name>
    <message>
        <source>流水までの時間</source>
        <translation>Start delay</translation>
    </message>
    <message>
        <source>５秒</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>１５秒</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>水 の 速 度</source>
        <translation>Water speed</translation>
    </message>
    <message>
        <source>遅い</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>昇進する点数</source>
        <translation>Advance score</translation>
    </message>
</context>
<context>
    <name>dromly::Looks</name>
    <message>
        <source>粗目</source>
        <translation>Jute</translation>
    </message>
    <message>
        <source>さくら</source>
        <translation>Cherry</translation>
    </message>
    <message>
        <source>鮎</source>
        <translation>Sweetfish</translation>
    </message>
    <message>
        <source>ぶどう</source>
        <translation>Grapes</translation>
    </message>
    <message>
        <source>無地</source>
        <translation>Plain</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>劣化</source>
        <translation>Rusty</translation>
    </message>
    <message>
        <source>蛇腹</source>
        <translation>Hoses</translation>
    </message>
    <message>
        <source>ロープ</source>
        <translation>Ropes</translation>
    </message>
    <message>
        <source>線路</source>
        <translation>Rails</translation>
    </message>
</context>
<context>
    <name>dromly::MessageBoxReporter</name>
    <message>
        <source>次の画像ファイルを読み込めませんでした。</source>
        <translation>These picture files could not be read:</translation>
    </message>
</context>
<context>
    <name>dromly::ProblemReport</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>dromly::TForm1</name>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>Start a game</translation>
    </message>
    <message>
        <source>次のパイプを選択</source>
        <translation>Skip the next pipe</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Setup</translation>
    </message>
</context>
<context>
    <name>dromly::TForm2</name>
    <message>
        <source>難易度設定</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>初期値</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>背景とパイプの設定</source>
        <translation>Background and pipes</translation>
    </message>
</context>
<context>
    <name>dromly::TForm3</name>
    <message>
        <source>初期値</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>背景の選択</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>パイプの選択</source>
        <translation>Pipes</translation>
    </message>
</context>
<context>
    <name>dromly::TForm4</name>
    <message>
        <source>３段階突破&#x3000;&#x3000;あんたはえらーい！！</source>
        <translation>All 3 stages cleared - you are a star!</translation>
    </message>
</context>
</TS>
