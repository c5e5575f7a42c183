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
        <source>The buttons under the picture choose the speed, pause the run and step it on to the next gap crossing; they also open this help and choose the language.</source>
        <translation>图片下方的按钮用于选择速度、暂停运行以及单步前进到下一次经过狭缝处；它们还可以打开本帮助并选择语言。</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>暂停会使质子和图像静止。运行过程中，在图像上按右方向键可让质子前进到下一次经过狭缝处并在那里暂停。图像左上角会显示暂停状态或所选的较慢速度。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
