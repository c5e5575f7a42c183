<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Captions</name>
    <message>
        <source>V = %1E06 m / s</source>
        <translation>V = %1E06 m / s</translation>
    </message>
    <message>
        <source>ACCELERATION OF A PROTON</source>
        <translation>质子的加速</translation>
    </message>
    <message>
        <source>ACCELERATION OF A DEUTERON</source>
        <translation>氘核的加速</translation>
    </message>
    <message>
        <source>ACCELERATION OF AN ALPHA PARTICLE</source>
        <translation>α 粒子的加速</translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>d (DEES) = %1 cm</source>
        <translation>d (D形盒) = %1 cm</translation>
    </message>
    <message>
        <source>Radius: %1 cm</source>
        <translation>半径：%1 cm</translation>
    </message>
</context>
<context>
    <name>helixar::Form1</name>
    <message>
        <source>HELIXAR</source>
        <translation>HELIXAR</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>B = %1 T, from %2 to %3</source>
        <translation>B = %1 T，范围 %2 至 %3</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>加速器图示</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>从上方看到的两个D形盒、缝隙中的电场箭头和质子的轨迹。鼠标右键、菜单键或 Shift+F10 打开运行速度和暂停菜单；在任何控件上，按 1 至 4 键选择速度，按 P 键暂停</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns %1 back on</source>
        <translation>清除图像，重新绘制装置，并重新启用“%1”</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>释放质子并跟踪它，直到它离开图像</translation>
    </message>
    <message>
        <source>Ends the run</source>
        <translation>结束运行</translation>
    </message>
    <message>
        <source>Saves the picture to %1</source>
        <translation>将图像保存到 %1</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>Magnetic field B in tesla</source>
        <translation>磁感应强度 B，单位特斯拉</translation>
    </message>
    <message>
        <source>Proton speed</source>
        <translation>质子速度</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>文件夹 %1 已不存在。</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>无法将图像保存到 %1。

%2</translation>
    </message>
</context>
<context>
    <name>helixar::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>helixar::PaceMenu</name>
    <message>
        <source>%1 µs of flight a second</source>
        <translation>每秒 %1 µs 飞行时间</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>全速</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
</TS>
