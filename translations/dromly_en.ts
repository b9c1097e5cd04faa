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
    <name>dromly::ComfortChoices</name>
    <message>
        <source>水が出るまでの残り時間を表示</source>
        <translation>Show the time left before the water</translation>
    </message>
    <message>
        <source>昇進する点数を表示</source>
        <translation>Show the advance score</translation>
    </message>
    <message>
        <source>水が止まった所に印を表示</source>
        <translation>Mark where the water stopped</translation>
    </message>
    <message>
        <source>この設定の最高点を表示</source>
        <translation>Show the best score of these settings</translation>
    </message>
    <message>
        <source>ゲームの終わりにまとめを表示</source>
        <translation>Show a summary at the end of a game</translation>
    </message>
    <message>
        <source>今日の盤面（その日はだれでも同じ盤面と同じパイプ）</source>
        <translation>Today&apos;s board (the same board and pipes for everyone that day)</translation>
    </message>
    <message>
        <source>設定を覚える（難易度と見た目を次の起動でも）</source>
        <translation>Remember settings (the difficulty and the look, for the next start)</translation>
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
    <name>dromly::GameKeys</name>
    <message>
        <source>P、Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>一時停止と再開</source>
        <translation>Pause and resume</translation>
    </message>
    <message>
        <source>音を消す、戻す</source>
        <translation>Sound off and on</translation>
    </message>
    <message>
        <source>水を急がせる（このゲームの終わりまで）</source>
        <translation>Hurry the water (until this game ends)</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>カーソルを動かす（水源の前のマスから）</source>
        <translation>Move the cursor (from the cell in front of the source)</translation>
    </message>
    <message>
        <source>Enter、Space</source>
        <translation>Enter, Space</translation>
    </message>
    <message>
        <source>カーソルのマスにパイプを置く</source>
        <translation>Lay a pipe on the cursor&apos;s cell</translation>
    </message>
    <message>
        <source>S、BackSpace</source>
        <translation>S, BackSpace</translation>
    </message>
    <message>
        <source>つぎのパイプを捨てる</source>
        <translation>Skip the next pipe</translation>
    </message>
    <message>
        <source>遊び方を開く</source>
        <translation>Open How to play</translation>
    </message>
    <message>
        <source>遊び方、設定、お祝いの窓を閉じる</source>
        <translation>Close How to play, the settings and the celebration</translation>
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
    <name>dromly::HowToPlay</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;目的&lt;/b&gt;&lt;br&gt;水源から流れ出す水の先に、パイプをつないで道を作ります。水が長く流れるほど点数が増えます。水は道の切れ目（パイプのない所や、つながらないパイプ）、盤の縁、障害物に当たると止まり、そこでゲームは終わりです。&lt;/p&gt;&lt;p&gt;&lt;b&gt;パイプ&lt;/b&gt;&lt;br&gt;盤の空いたマスを押すと、右の「つぎ」のいちばん上のパイプがそこに置かれます。置いたパイプは動かせません。十字のパイプは水がまっすぐ通り抜け、縦と横の二度使えます。空いたマスならどこに置いても点は減りません。&lt;/p&gt;&lt;p&gt;&lt;b&gt;水が出るまでの時間&lt;/b&gt;&lt;br&gt;開始してから水源から水が出るまで、しばらく時間があります（はじめは %1 秒）。その間にもパイプを置けます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;点数&lt;/b&gt;&lt;br&gt;水が 1 マス流れるごとに、自分で置いたパイプでは %2 点、はじめから盤にある固定パイプではまっすぐ %3 点、曲がり %4 点です。&lt;br&gt;赤い矢印のボタンで「つぎ」のパイプを捨てると、%5 点減ります。&lt;/p&gt;&lt;p&gt;&lt;b&gt;段階&lt;/b&gt;&lt;br&gt;点数が昇進する点数（はじめは %6 点）を超えると、次の段階に進みます。段階は %7 つで、進むほど障害物と固定パイプが増えます。%7 段階目をクリアするとお祝いです。超えられなければ %8 段階目に戻ります。水が出るまでの時間、水の速度、昇進する点数は「設定」で変えられます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;キー&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Goal&lt;/b&gt;&lt;br&gt;Water flows out of the source: lay pipes ahead of it to make it a path. The longer the water runs, the higher the score. The water stops at a gap in the path (a cell without a pipe, or a pipe that does not join), at the edge of the board or at an obstacle, and there the game ends.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Pipes&lt;/b&gt;&lt;br&gt;Click an empty cell of the board to lay the top pipe of the &quot;Next&quot; column on the right there. A pipe once laid cannot be moved. The cross lets the water straight through and can be used twice, across and down. Laying a pipe on any empty cell costs no points.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Time before the water&lt;/b&gt;&lt;br&gt;After Start there is a while before the water leaves the source (%1 seconds at first). You can lay pipes meanwhile.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Score&lt;/b&gt;&lt;br&gt;For every cell the water runs through, your own pipes score %2 points, the fixed pipes already on the board %3 points straight and %4 points round a bend.&lt;br&gt;Skipping the &quot;Next&quot; pipe with the red arrow button costs %5 points.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Stages&lt;/b&gt;&lt;br&gt;Score more than the advance score (%6 points at first) to move on to the next stage. There are %7 stages, each with more obstacles and fixed pipes. Clear stage %7 for a celebration. Fall short and you go back to stage %8. The time before the water, the water&apos;s speed and the advance score can be changed in &quot;Setup&quot;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Keys&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>遊び</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>いまの設定（水が出るまで %1 秒、水の速度 %2 ミリ秒、昇進 %3 点）</source>
        <translation>The settings now (water after %1 s, a tick every %2 ms, advance score %3)</translation>
    </message>
    <message>
        <source>今日の盤面（%1）</source>
        <translation>Today&apos;s board (%1)</translation>
    </message>
    <message>
        <source>%1の記録はまだありません。</source>
        <translation>%1: no records yet.</translation>
    </message>
    <message>
        <source>%1の最高点：</source>
        <translation>Best scores of %1:</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td align=&apos;right&apos;&gt;%1.&lt;/td&gt;&lt;td align=&apos;right&apos;&gt;&amp;nbsp;%2 点&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;段階 %3&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td align=&apos;right&apos;&gt;%1.&lt;/td&gt;&lt;td align=&apos;right&apos;&gt;&amp;nbsp;%2 points&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;stage %3&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;%4&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>言語 / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>デスクトップに合わせる</source>
        <translation>As the desktop&apos;s</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>次の起動から変わります。</source>
        <translation>Takes effect at the next start.</translation>
    </message>
    <message>
        <source>すべての案内を表示</source>
        <translation>Show every guide</translation>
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
        <source>次のパイプを選択</source>
        <translation>Skip the next pipe</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>ゲーム開始（F1 で遊び方）</source>
        <translation>Start a game (F1: how to play)</translation>
    </message>
    <message>
        <source>難易度と背景、パイプの設定（F1 で遊び方）</source>
        <translation>Difficulty, background and pipes (F1: how to play)</translation>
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
    <message>
        <source>水が出るまで %1 秒</source>
        <translation>Water starts after %1 s</translation>
    </message>
    <message>
        <source>短くする（いま %1 秒）</source>
        <translation>Shorter (now %1 s)</translation>
    </message>
    <message>
        <source>長くする（いま %1 秒）</source>
        <translation>Longer (now %1 s)</translation>
    </message>
    <message>
        <source>水の速度：%1 ミリ秒ごとに進む</source>
        <translation>Water speed: a step every %1 ms</translation>
    </message>
    <message>
        <source>遅くする（いま %1 ミリ秒ごと）</source>
        <translation>Slower (now every %1 ms)</translation>
    </message>
    <message>
        <source>速くする（いま %1 ミリ秒ごと）</source>
        <translation>Faster (now every %1 ms)</translation>
    </message>
    <message>
        <source>昇進する点数 %1 点</source>
        <translation>Advance score %1</translation>
    </message>
    <message>
        <source>下げる（いま %1 点）</source>
        <translation>Lower (now %1)</translation>
    </message>
    <message>
        <source>上げる（いま %1 点）</source>
        <translation>Higher (now %1)</translation>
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
<context>
    <name>dromly::WaterSound</name>
    <message>
        <source>水</source>
        <translation>Water</translation>
    </message>
</context>
</TS>
