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
    <name>dromly::GameSummary</name>
    <message>
        <source>段階 %1 クリア！</source>
        <translation>Stage %1 cleared!</translation>
    </message>
    <message>
        <source>段階 %1 クリアならず</source>
        <translation>Stage %1 not cleared</translation>
    </message>
    <message>
        <source>水が通ったマス %1（自分のパイプ %2、固定パイプ %3）</source>
        <translation>Water ran through %1 cells (%2 yours, %3 fixed)</translation>
    </message>
    <message>
        <source>自分のパイプ %1 点、固定パイプ %2 点、水源 %3 点</source>
        <translation>Points: your pipes %1, fixed pipes %2, source %3</translation>
    </message>
    <message>
        <source>捨てたパイプ %1 本、−%2 点</source>
        <translation>Pipes skipped: %1, -%2 points</translation>
    </message>
    <message>
        <source>合計 %1 点：昇進する点数 %2 点を超えました</source>
        <translation>Total %1 points, above the %2 to advance</translation>
    </message>
    <message>
        <source>合計 %1 点：昇進する点数 %2 点を超えませんでした</source>
        <translation>Total %1 points, not above the %2 to advance</translation>
    </message>
    <message>
        <source>新記録！ 今日の盤面の記録の 1 位</source>
        <translation>New best! First among today&apos;s board&apos;s games</translation>
    </message>
    <message>
        <source>今日の盤面の記録の %1 位に入りました</source>
        <translation>Number %1 among today&apos;s board&apos;s best games</translation>
    </message>
    <message>
        <source>新記録！ 記録の 1 位</source>
        <translation>New best! First among the best games</translation>
    </message>
    <message>
        <source>記録の %1 位に入りました</source>
        <translation>Number %1 among the best games</translation>
    </message>
    <message>
        <source>（押すと閉じます）</source>
        <translation>(click to close)</translation>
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
