<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Page</name>
    <message>
        <source>Downloads the picture as Helixar.jpeg, a Windows bitmap.</source>
        <translation>将图片下载为 Helixar.jpeg（Windows 位图）。</translation>
    </message>
    <message>
        <source>Ends the runs and turns every control off; load the page again to start afresh.</source>
        <translation>结束所有运行并关闭全部控件；重新加载页面即可重新开始。</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>暂停会使质子和图像静止。运行过程中，在图像上按右方向键可让质子前进到下一次经过狭缝处并在那里暂停。图像左上角会显示暂停状态或所选的较慢速度。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>With caption</source>
        <translation>附加说明</translation>
    </message>
    <message>
        <source>Under the picture</source>
        <translation>图片下方</translation>
    </message>
    <message>
        <source>Chooses how fast a run goes, as the keys 1 to 4 do.</source>
        <translation>选择运行的速度，与按键 1 到 4 的作用相同。</translation>
    </message>
    <message>
        <source>Holds the run, as P does; pressed again, the run goes on.</source>
        <translation>暂停运行，与按键 P 的作用相同；再按一次，运行继续。</translation>
    </message>
    <message>
        <source>While the run is paused, moves the proton on to its next gap crossing and pauses it there.</source>
        <translation>运行暂停时，让质子前进到下一次经过狭缝处并在那里暂停。</translation>
    </message>
    <message>
        <source>Opens the lab, as L does: the particle and the dee voltage (between runs), the run&apos;s numbers as they grow, and its passages as a table to download.</source>
        <translation>打开实验室，与按键 L 的作用相同：选择粒子和加速电压（在两次运行之间），查看随运行增长的数值，并把各次经过狭缝的数据下载为表格。</translation>
    </message>
    <message>
        <source>Downloads the picture as a PNG named after the particle and the field, such as helixar-0.15T.png, and helixar-0.15T-2.png for the next one under that name. Ticked, “%1” adds a strip under the picture with the apparatus and the run&apos;s result.</source>
        <translation>把图片下载为 PNG 文件，以粒子和磁场命名，例如 helixar-0.15T.png，同名的下一张为 helixar-0.15T-2.png。勾选“%1”后，图片下方会加上一条说明，写明装置参数和运行结果。</translation>
    </message>
    <message>
        <source>Opens this help and About, as F1 does.</source>
        <translation>打开本帮助和“关于 Helixar”，与按键 F1 的作用相同。</translation>
    </message>
    <message>
        <source>Chooses the page&apos;s language, which the page keeps from then on; at first it follows the browser&apos;s languages.</source>
        <translation>选择页面的语言，页面之后会记住它；起初页面跟随浏览器的语言。</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
</context>
</TS>
