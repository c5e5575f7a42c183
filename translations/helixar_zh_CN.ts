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
        <translation>d (缝宽) = %1 cm</translation>
    </message>
    <message>
        <source>Radius: %1 cm</source>
        <translation>半径：%1 cm</translation>
    </message>
    <message numerus="yes">
        <source>U = %1 volts</source>
        <translation>
            <numerusform>U = %1 伏特</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 centimetres</source>
        <translation>
            <numerusform>d，即D形盒之间的狭缝宽度，等于 %1 厘米</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Radius: %1 centimetres</source>
        <translation>
            <numerusform>半径：%1 厘米</numerusform>
        </translation>
    </message>
    <message>
        <source>d (DEES) = %1 mm</source>
        <translation>d (缝宽) = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 millimetres</source>
        <translation>
            <numerusform>d，即D形盒之间的狭缝宽度，等于 %1 毫米</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Orbit in the apparatus</source>
        <translation>装置中的轨迹</translation>
    </message>
    <message>
        <source>x (cm)</source>
        <translation>x (cm)</translation>
    </message>
    <message>
        <source>y (cm)</source>
        <translation>y (cm)</translation>
    </message>
    <message>
        <source>Energy after each gap passage</source>
        <translation>每次经过狭缝后的动能</translation>
    </message>
    <message>
        <source>gap passage n</source>
        <translation>经过狭缝次数 n</translation>
    </message>
    <message>
        <source>kinetic energy (keV)</source>
        <translation>动能 (keV)</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>模拟值</translation>
    </message>
    <message>
        <source>ideal q·U·(n − ½)</source>
        <translation>理想值 q·U·(n − ½)</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>每个半周的时间</translation>
    </message>
    <message>
        <source>half-turn</source>
        <translation>半周</translation>
    </message>
    <message>
        <source>time (ns)</source>
        <translation>时间 (ns)</translation>
    </message>
    <message>
        <source>no complete half-turn</source>
        <translation>尚无完整的半周</translation>
    </message>
    <message>
        <source>ideal π·m/(q·B) = %1 ns</source>
        <translation>理想值 π·m/(q·B) = %1 ns</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>每次经过狭缝时高频电源的相位</translation>
    </message>
    <message>
        <source>phase (degrees)</source>
        <translation>相位（度）</translation>
    </message>
    <message>
        <source>no crossing of the gap&apos;s middle</source>
        <translation>未经过狭缝中线</translation>
    </message>
    <message>
        <source>accelerating peak, 0°</source>
        <translation>加速峰值，0°</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>高频电源电压 U(t)</translation>
    </message>
    <message>
        <source>flight time (µs)</source>
        <translation>飞行时间 (µs)</translation>
    </message>
    <message>
        <source>U (kV)</source>
        <translation>U (kV)</translation>
    </message>
    <message>
        <source>crossing of the gap&apos;s middle</source>
        <translation>经过狭缝中线</translation>
    </message>
</context>
<context>
    <name>FieldSlider</name>
    <message>
        <source>%1 tesla</source>
        <translation>%1 特斯拉</translation>
    </message>
</context>
<context>
    <name>GeneratorHelp</name>
    <message>
        <source>The generator, the phase and the cures</source>
        <translation>振荡器、相位及其解决办法</translation>
    </message>
    <message>
        <source>The lab chooses the generator that drives the gap. &quot;Follows the particle&quot; is the window&apos;s own: the field in the gap always points the way that speeds the particle up, like an ideal switch. &quot;Sinusoidal&quot; gives U(t) = U·cos(2π·f·t + φ₀), t the flight time since the release; &quot;Direct&quot; keeps U constant. With either, or with relativity, a field profile or a frequency programme, a real cyclotron flies: the field B fills the dees and the gap, the particle moves under both fields in the gap, and the run ends when it leaves or at a time limit.</source>
        <translation>实验室可以选择驱动缝隙的振荡器。“跟随粒子”是窗口自己的：缝隙中的电场总是指向使粒子加速的方向，就像一个理想开关。“正弦”给出 U(t) = U·cos(2π·f·t + φ₀)，t 为释放以来的飞行时间；“直流”使 U 保持不变。选用其中任何一种，或选用相对论、磁场分布或频率程序时，运行的是真实的回旋加速器：磁场 B 充满 D 形盒和缝隙，粒子在缝隙中同时受两种场的作用，当粒子离开或达到时间上限时运行结束。</translation>
    </message>
    <message>
        <source>The phase of a crossing is the generator&apos;s phase as the particle crosses the middle of the gap, from the accelerating peak: at 0° it gains the whole q·U, at 90° nothing, beyond that it loses. It stays in step when f is the revolution frequency f = q·B / (2π·m), which the Tune button sets. Out of tune by δ = f / f₀ − 1, the phase moves by about 180°·δ at every crossing: the energy rises to a highest value and falls back. Under a direct voltage, what one crossing gives the next takes back, so the energy never passes q·U / 2.</source>
        <translation>一次穿过的相位，是粒子穿过缝隙中线时振荡器的相位，从加速峰值算起：0° 时获得全部 q·U，90° 时什么也得不到，超过后则失去能量。当 f 等于回旋频率 f = q·B / (2π·m) 时粒子保持同步，调谐按钮就设置这个值。失谐 δ = f / f₀ − 1 时，相位每次穿过约移动 180°·δ：能量升到最高值后又回落。在直流电压下，一次穿过得到的，下一次又失去，所以能量从不超过 q·U / 2。</translation>
    </message>
    <message>
        <source>With relativity the momentum γ·m·v obeys the force, with γ = 1 / √(1 − v² / c²), and the kinetic energy is (γ − 1)·m·c². The half-turn grows to γ·π·m / (q·B), so at a fixed frequency the particle falls behind the generator. Its highest energy is about √(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ the phase after the first crossing: near 1.6 MeV for a proton at 1 T and 5 kV.</source>
        <translation>考虑相对论时，服从洛伦兹力的是动量 γ·m·v，其中 γ = 1 / √(1 − v² / c²)，动能为 (γ − 1)·m·c²。半周时间变为 γ·π·m / (q·B)，因此在固定频率下粒子会落后于振荡器。它的最高能量约为 √(2·q·U·m·c²·(1 − sin φ₁) / π)，φ₁ 为第一次穿过后的相位：对于 1 T、5 kV 下的质子，约为 1.6 MeV。</translation>
    </message>
    <message>
        <source>Real machines cure it in two ways. An isochronous cyclotron lets the field grow with the radius, B(r) = B·γ(r), so that the half-turn stays π·m / (q·B) at every energy. A synchrocyclotron lowers its frequency as the particle gains energy, f = q·B / (2π·γ·m). Either way the proton leaves the dees with the energy of the momentum q·B·R.</source>
        <translation>真实的加速器用两种办法解决这个问题。等时性回旋加速器让磁场随半径增大，B(r) = B·γ(r)，使半周时间在任何能量下都保持 π·m / (q·B)。同步回旋加速器则随粒子能量的增加而降低频率，f = q·B / (2π·γ·m)。无论哪种方式，质子都以动量 q·B·R 对应的能量离开 D 形盒。</translation>
    </message>
    <message>
        <source>The presets set the particle, the voltage, the apparatus and the generator for one lesson each and say in one line what to watch. The lab says which apparatus flies, and the window&apos;s captions show its field, gap and radius; a dee radius above 30 cm is drawn smaller, to fit the picture.</source>
        <translation>预设按钮各为一节课设置粒子、电压、装置和振荡器，并用一行字说明要观察什么。实验室会说明运行的是哪个装置，窗口的标注会显示它的磁场、缝隙和半径；D 形盒半径超过 30 cm 时按比例缩小绘制，以便放进画面。</translation>
    </message>
    <message>
        <source>phi</source>
        <translation>斐</translation>
    </message>
    <message>
        <source>gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>delta</source>
        <translation>德尔塔</translation>
    </message>
</context>
<context>
    <name>LabSpeech</name>
    <message>
        <source>The window&apos;s proton</source>
        <translation>主窗口的质子</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>质子</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>氘核</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>阿尔法粒子</translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, left at %5 million metres per second</source>
        <translation>%1，%2 伏：%3，%4 千电子伏，离开时速度 %5 百万米每秒</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>经过狭缝 1 次</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>经过狭缝 %1 次</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy after each gap passage: no passage yet</source>
        <translation>每次经过狭缝后的动能：尚未经过狭缝</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts below the ideal line at every passage</source>
        <translation>每次均比理想直线低 %1 千电子伏</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts below the ideal line</source>
        <translation>比理想直线低 %1 到 %2 千电子伏</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts above the ideal line at every passage</source>
        <translation>每次均比理想直线高 %1 千电子伏</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts above the ideal line</source>
        <translation>比理想直线高 %1 到 %2 千电子伏</translation>
    </message>
    <message>
        <source>within %1 kiloelectronvolts of the ideal line at every passage</source>
        <translation>每次与理想直线相差不超过 %1 千电子伏</translation>
    </message>
    <message>
        <source>Energy after each gap passage: %1, from %2 to %3 kiloelectronvolts, %4</source>
        <translation>每次经过狭缝后的动能：%1，从 %2 到 %3 千电子伏，%4</translation>
    </message>
    <message>
        <source>1 passage</source>
        <translation>共 1 次</translation>
    </message>
    <message numerus="yes">
        <source>%1 passages</source>
        <translation>
            <numerusform>共 %1 次</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: no whole half-turn yet; the ideal is %1 nanoseconds</source>
        <translation>每个半周的时间：尚无完整的半周；理想值为 %1 纳秒</translation>
    </message>
    <message>
        <source>1 half-turn</source>
        <translation>半周数 1</translation>
    </message>
    <message numerus="yes">
        <source>%1 half-turns</source>
        <translation>
            <numerusform>%1 个半周</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: %1 of %2 nanoseconds; the ideal is %3 nanoseconds</source>
        <translation>每个半周的时间：%1，每个 %2 纳秒；理想值为 %3 纳秒</translation>
    </message>
    <message>
        <source>Time of each half-turn: %1, from %2 to %3 nanoseconds, the last %4; the ideal is %5 nanoseconds</source>
        <translation>每个半周的时间：%1，从 %2 到 %3 纳秒，最后一个 %4；理想值为 %5 纳秒</translation>
    </message>
    <message>
        <source>Figure exported to %1</source>
        <translation>图已导出到 %1</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>表格已导出到 %1</translation>
    </message>
    <message numerus="yes">
        <source>Dee voltage: %1 volts</source>
        <translation>
            <numerusform>加速电压：%1 伏</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, at %5 million metres per second</source>
        <translation>%1，%2 伏：%3，%4 千电子伏，速度 %5 百万米每秒</translation>
    </message>
    <message>
        <source>Generator phase at each passage: no crossing of the gap&apos;s middle yet</source>
        <translation>每次经过狭缝时高频电源的相位：尚未经过狭缝中线</translation>
    </message>
    <message>
        <source>Generator phase at each passage: %1, from %2 to %3 degrees, the last %4 degrees; 0 degrees is the accelerating peak</source>
        <translation>每次经过狭缝时高频电源的相位：%1，从 %2 度到 %3 度，最后一次 %4 度；0 度为加速峰值</translation>
    </message>
    <message>
        <source>1 crossing</source>
        <translation>经过 1 次</translation>
    </message>
    <message numerus="yes">
        <source>%1 crossings</source>
        <translation>
            <numerusform>经过 %1 次</numerusform>
        </translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: no crossing yet</source>
        <translation>高频电源电压，历时 %1 微秒，峰值 %2 千伏：尚未经过</translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: %3, meeting %4 to %5 kilovolts along the particle&apos;s way, the last %6 kilovolts</source>
        <translation>高频电源电压，历时 %1 微秒，峰值 %2 千伏：%3，粒子运动方向上的电压为 %4 至 %5 千伏，最后一次 %6 千伏</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
</context>
<context>
    <name>LabWindow</name>
    <message>
        <source>The drawing could not be made.</source>
        <translation>无法生成图形。</translation>
    </message>
    <message>
        <source>proton (the window&apos;s)</source>
        <translation>质子（主窗口所用）</translation>
    </message>
    <message>
        <source>proton</source>
        <translation>质子</translation>
    </message>
    <message>
        <source>deuteron</source>
        <translation>氘核</translation>
    </message>
    <message>
        <source>alpha particle</source>
        <translation>α 粒子</translation>
    </message>
    <message>
        <source>%1, %2 T, %3 kV</source>
        <translation>%1，%2 T，%3 kV</translation>
    </message>
    <message>
        <source>passage,energy (keV),ideal energy (keV),half-turn (ns),ideal half-turn (ns)</source>
        <translation>经过狭缝次数,动能 (keV),理想动能 (keV),半周用时 (ns),理想半周用时 (ns)</translation>
    </message>
    <message>
        <source>Helixar: orbit, energy after each gap passage, time of each half-turn</source>
        <translation>Helixar：轨迹、每次经过狭缝后的动能、每个半周的时间</translation>
    </message>
    <message>
        <source># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 gap passages, final energy %7 keV, cyclotron frequency %8 MHz, flight time %9 ns</source>
        <translation># %1，B = %2 T，U = %3 V，d = %4 cm，R = %5 cm：经过狭缝 %6 次，末动能 %7 keV，回旋频率 %8 MHz，飞行时间 %9 ns</translation>
    </message>
    <message>
        <source># Helixar lab: the run below</source>
        <translation># Helixar 实验室：下表的运行</translation>
    </message>
    <message>
        <source># earlier runs kept, the newest first:</source>
        <translation># 保留的之前运行，最新的在前：</translation>
    </message>
    <message>
        <source>#   its generator, as helixar-orbit&apos;s options: %1</source>
        <translation>#   其发生器，以 helixar-orbit 的选项表示：%1</translation>
    </message>
    <message>
        <source>Helixar: %1, d = %2 cm, R = %3 cm</source>
        <translation>Helixar：%1，d = %2 cm，R = %3 cm</translation>
    </message>
</context>
<context>
    <name>SpokenDocument</name>
    <message>
        <source>: </source>
        <translation>：</translation>
    </message>
    <message>
        <source>, heading</source>
        <translation>，标题</translation>
    </message>
</context>
<context>
    <name>SpokenFormulas</name>
    <message>
        <source>coulomb per kilogram</source>
        <translation>库仑每千克</translation>
    </message>
    <message>
        <source>metre per second</source>
        <translation>米每秒</translation>
    </message>
    <message>
        <source>microsecond</source>
        <translation>微秒</translation>
    </message>
    <message>
        <source>nanosecond</source>
        <translation>纳秒</translation>
    </message>
    <message>
        <source>kiloelectronvolt</source>
        <translation>千电子伏</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>兆赫</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>kilovolt</source>
        <translation>千伏</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>伏</translation>
    </message>
    <message>
        <source>tesla</source>
        <translation>特斯拉</translation>
    </message>
    <message>
        <source>second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>米</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>派</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>的平方</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>的立方</translation>
    </message>
    <message>
        <source>to the %1</source>
        <translation>的 %1 次方</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>负 %1</translation>
    </message>
    <message>
        <source>times</source>
        <translation>乘以</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>二分之一</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>减</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>is about</source>
        <translation>约等于</translation>
    </message>
    <message>
        <source>over</source>
        <translation>除以</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>单位为%1</translation>
    </message>
    <message>
        <source>megaelectronvolt</source>
        <translation>兆电子伏</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>根号</translation>
    </message>
    <message>
        <source>nought</source>
        <translation>零</translation>
    </message>
    <message>
        <source>one</source>
        <translation>一</translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>库仑每千克</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>米每秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>microseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>微秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>纳秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>兆电子伏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>千电子伏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>兆赫</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>centimetres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>厘米</numerusform>
        </translation>
    </message>
    <message>
        <source>millimetre</source>
        <translation>毫米</translation>
    </message>
    <message numerus="yes">
        <source>millimetres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>毫米</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilovolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>千伏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>volts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>伏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tesla</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>特斯拉</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>米</numerusform>
        </translation>
    </message>
    <message>
        <source>degree</source>
        <translation>度</translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>度</numerusform>
        </translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>加号</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>减号</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>等号</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc 键</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>向上翻页</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>向下翻页</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source> plus </source>
        <translation> 加 </translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>库仑每千克</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>米每秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>microseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>微秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>纳秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>兆电子伏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>千电子伏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>兆赫</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>centimetres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>厘米</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>millimetres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>毫米</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilovolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>千伏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>volts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>伏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tesla</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>特斯拉</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>米</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>度</numerusform>
        </translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>左方向键</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>右方向键</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>上方向键</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>下方向键</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home 键</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End 键</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格键</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>回车键</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单键</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab 键</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>加</translation>
    </message>
</context>
<context>
    <name>helixar::Announcer</name>
    <message>
        <source>Speed: %1</source>
        <translation>速度：%1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>已继续</translation>
    </message>
    <message>
        <source>Speed and pause menu</source>
        <translation>速度与暂停菜单</translation>
    </message>
    <message>
        <source>%1 million metres per second</source>
        <translation>%1 百万米每秒</translation>
    </message>
    <message>
        <source>Running, B %1</source>
        <translation>运行中，B %1</translation>
    </message>
    <message>
        <source>Run stopped</source>
        <translation>运行已停止</translation>
    </message>
    <message>
        <source>Run ended</source>
        <translation>运行已结束</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Picture cleared</source>
        <translation>图像已清除</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>图像已保存到 %1</translation>
    </message>
    <message>
        <source>Gap passages: %1, %2</source>
        <translation>经过狭缝次数：%1，%2</translation>
    </message>
    <message>
        <source>Reset starts a new run</source>
        <translation>按“重置”开始新的运行</translation>
    </message>
    <message>
        <source>Crossing %1: %2</source>
        <translation>第 %1 次经过狭缝：%2</translation>
    </message>
    <message>
        <source>Picture cleared, the Run button is on again</source>
        <translation>图像已清除，“运行”按钮已重新可用</translation>
    </message>
    <message>
        <source>No run is under way; the Run button stays off until Reset</source>
        <translation>当前没有运行；在按“重置”之前，“运行”按钮保持不可用</translation>
    </message>
</context>
<context>
    <name>helixar::ApparatusControls</name>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>“%1” is not a number of tesla with at most two decimals.</source>
        <translation>“%1”不是以特斯拉为单位、最多两位小数的数。</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of millimetres.</source>
        <translation>“%1”不是以毫米为单位的整数。</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of centimetres.</source>
        <translation>“%1”不是以厘米为单位的整数。</translation>
    </message>
    <message>
        <source>%1 %2 lies outside %3 to %4 %2.</source>
        <translation>%1 %2 超出了 %3 至 %4 %2 的范围。</translation>
    </message>
    <message>
        <source>The field stays %1 T.</source>
        <translation>磁场保持为 %1 T。</translation>
    </message>
    <message>
        <source>The gap stays %1 mm.</source>
        <translation>狭缝保持为 %1 mm。</translation>
    </message>
    <message>
        <source>The radius stays %1 cm.</source>
        <translation>半径保持为 %1 cm。</translation>
    </message>
    <message>
        <source>Field B:</source>
        <translation>磁场 B：</translation>
    </message>
    <message>
        <source>Gap d:</source>
        <translation>狭缝 d：</translation>
    </message>
    <message>
        <source>Dee radius R:</source>
        <translation>D 形盒半径 R：</translation>
    </message>
    <message>
        <source>B from the slider</source>
        <translation>B 取自滑块</translation>
    </message>
    <message>
        <source>The lab&apos;s magnetic field B in tesla</source>
        <translation>实验室的磁感应强度 B，单位特斯拉</translation>
    </message>
    <message>
        <source>Gap d between the dees in millimetres</source>
        <translation>D 形盒之间的狭缝 d，单位毫米</translation>
    </message>
    <message>
        <source>Dee radius R in centimetres</source>
        <translation>D 形盒半径 R，单位厘米</translation>
    </message>
    <message>
        <source>The run would take more steps than a run may.</source>
        <translation>这次运行所需的步数将超过允许的上限。</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>无法用此装置运行。</translation>
    </message>
    <message>
        <source>The apparatus waits until the run has ended.</source>
        <translation>装置设置将在本次运行结束后生效。</translation>
    </message>
    <message>
        <source>The slider&apos;s fields cannot fly this apparatus; the field stays the lab&apos;s.</source>
        <translation>滑块的磁场无法运行此装置；磁场仍由实验室设定。</translation>
    </message>
    <message>
        <source>Magnetic field B from the slider</source>
        <translation>磁感应强度 B 取自滑块</translation>
    </message>
    <message>
        <source>Magnetic field B: %1 tesla</source>
        <translation>磁感应强度 B：%1 特斯拉</translation>
    </message>
    <message numerus="yes">
        <source>Gap d: %1 millimetres</source>
        <translation>
            <numerusform>狭缝 d：%1 毫米</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dee radius R: %1 centimetres</source>
        <translation>
            <numerusform>D 形盒半径 R：%1 厘米</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees: the field is too weak or the dees too small.</source>
        <translation>在 %1 V 下，粒子将从 D 形盒之外出发：磁场太弱，或 D 形盒太小。</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster: choose relativity, a weaker field or smaller dees.</source>
        <translation>粒子将以光速或更快的速度离开 D 形盒：请选择相对论、较弱的磁场或较小的 D 形盒。</translation>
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
        <source>Accelerator picture</source>
        <translation>加速器图示</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>俯视图：两个D形盒、狭缝中的电场箭头和质子的轨迹。鼠标右键、菜单键或 Shift+F10 打开运行速度和暂停菜单；在任何控件上，按 1 至 4 键选择速度，按 P 键暂停</translation>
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
    <message>
        <source>Steps of 0.01 from %1 to %2 tesla, now %3</source>
        <translation>以 0.01 为步长，从 %1 到 %2 特斯拉，当前 %3</translation>
    </message>
    <message>
        <source>B in tesla</source>
        <translation>B，单位特斯拉</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns the Run button back on</source>
        <translation>清除图像，重新绘制装置，并重新启用“运行”按钮</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ruler: one mark is %1 cm</source>
        <translation>标尺：每格 %1 cm</translation>
    </message>
    <message>
        <source>Gap not to scale: %1 mm wide</source>
        <translation>狭缝未按比例绘制：宽 %1 mm</translation>
    </message>
    <message>
        <source>Trail: one turn in %1 drawn</source>
        <translation>轨迹：每 %1 圈画一圈</translation>
    </message>
</context>
<context>
    <name>helixar::GeneratorControls</name>
    <message>
        <source>In tune</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Watch the phase: it stays near 0° at every crossing, and the proton leaves the dees.</source>
        <translation>注意相位：每次穿过缝隙时都保持在 0° 附近，质子最终离开 D 形盒。</translation>
    </message>
    <message>
        <source>Out of tune by 2%</source>
        <translation>失谐 2%</translation>
    </message>
    <message>
        <source>Watch the phase drift by about 3.6° a crossing: the energy rises, then falls back.</source>
        <translation>注意相位每次穿过约漂移 3.6°：能量先升高，然后又回落。</translation>
    </message>
    <message>
        <source>Direct voltage</source>
        <translation>直流电压</translation>
    </message>
    <message>
        <source>Watch the energy: what one crossing gives, the next takes back; it never passes q·U/2, and the proton drifts out along the gap.</source>
        <translation>注意能量：一次穿过得到的，下一次又失去；它从不超过 q·U/2，质子沿缝隙漂移出去。</translation>
    </message>
    <message>
        <source>Relativity at a fixed frequency</source>
        <translation>固定频率下的相对论效应</translation>
    </message>
    <message>
        <source>Watch the highest energy: the heavier proton falls behind the generator and stops near 1.6 MeV.</source>
        <translation>注意最高能量：质量变大的质子落后于振荡器，能量停在 1.6 MeV 附近。</translation>
    </message>
    <message>
        <source>The isochronous cure</source>
        <translation>等时性的解决办法</translation>
    </message>
    <message>
        <source>Watch the revolution frequency: a field growing with the radius keeps it at q·B/(2π·m).</source>
        <translation>注意回旋频率：随半径增大的磁场使它保持在 q·B/(2π·m)。</translation>
    </message>
    <message>
        <source>The synchrocyclotron cure</source>
        <translation>同步回旋加速器的解决办法</translation>
    </message>
    <message>
        <source>Watch the revolution frequency fall: the generator follows it down, and the proton leaves.</source>
        <translation>注意回旋频率下降：振荡器跟着降低频率，质子最终离开。</translation>
    </message>
    <message>
        <source>%1 MeV</source>
        <translation>%1 MeV</translation>
    </message>
    <message>
        <source>%1 keV</source>
        <translation>%1 keV</translation>
    </message>
    <message>
        <source>Follows the particle</source>
        <translation>跟随粒子</translation>
    </message>
    <message>
        <source>Sinusoidal</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>直流</translation>
    </message>
    <message>
        <source>Generator frequency in megahertz</source>
        <translation>振荡器频率，单位兆赫</translation>
    </message>
    <message>
        <source>Tune the frequency to the cyclotron frequency</source>
        <translation>把频率调到回旋频率</translation>
    </message>
    <message>
        <source>φ₀ [°]:</source>
        <translation>φ₀ [°]：</translation>
    </message>
    <message>
        <source>Starting phase in degrees</source>
        <translation>初相位，单位度</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>均匀</translation>
    </message>
    <message>
        <source>Isochronous: B grows with γ(r)</source>
        <translation>等时：B 随 γ(r) 增大</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Synchrocyclotron: f follows the energy</source>
        <translation>同步回旋加速器：f 随能量变化</translation>
    </message>
    <message>
        <source>Generator phase at the last crossing:</source>
        <translation>最近一次穿过时的振荡器相位：</translation>
    </message>
    <message>
        <source>Highest energy so far:</source>
        <translation>迄今最高能量：</translation>
    </message>
    <message>
        <source>Revolution frequency:</source>
        <translation>回旋频率：</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束：</translation>
    </message>
    <message>
        <source>This generator cannot fly in this apparatus: the particle would reach the speed of light or need too many steps.</source>
        <translation>此振荡器无法在该装置中运行：粒子会达到光速，或需要的步数太多。</translation>
    </message>
    <message>
        <source>The window&apos;s model flies: the field in the gap always speeds the particle up.</source>
        <translation>运行的是窗口的模型：缝隙中的电场总是使粒子加速。</translation>
    </message>
    <message>
        <source>A real cyclotron flies: B = %1 T in the dees and the gap, d = %2 mm, R = %3 cm, for at most %4 µs.</source>
        <translation>运行的是真实回旋加速器：D 形盒和缝隙中 B = %1 T，d = %2 mm，R = %3 cm，最多 %4 µs。</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 MHz, q·B/(2π·m) = %2 MHz</source>
        <translation>%1 MHz，q·B/(2π·m) = %2 MHz</translation>
    </message>
    <message>
        <source>q·B/(2π·m) = %1 MHz</source>
        <translation>q·B/(2π·m) = %1 MHz</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>left the dees</source>
        <translation>已离开 D 形盒</translation>
    </message>
    <message>
        <source>still inside after %1 µs: out of step with the generator</source>
        <translation>%1 µs 后仍在内部：与振荡器失步</translation>
    </message>
    <message>
        <source>Generator:</source>
        <translation>振荡器：</translation>
    </message>
    <message>
        <source>f [MHz]:</source>
        <translation>f [MHz]：</translation>
    </message>
    <message>
        <source>Tune to q·B/(2π·m)</source>
        <translation>调到 q·B/(2π·m)</translation>
    </message>
    <message>
        <source>Relativity</source>
        <translation>相对论</translation>
    </message>
    <message>
        <source>Field profile:</source>
        <translation>磁场分布：</translation>
    </message>
    <message>
        <source>Frequency programme:</source>
        <translation>频率程序：</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>still in the gap after %1 µs: it never reached a dee</source>
        <translation>%1 µs 后仍在狭缝中：从未进入 D 形盒</translation>
    </message>
    <message>
        <source>still inside the dees after %1 µs</source>
        <translation>%1 µs 后仍在 D 形盒内</translation>
    </message>
</context>
<context>
    <name>helixar::HelpWindow</name>
    <message>
        <source>%1 (on the picture)</source>
        <translation>%1（在图像上）</translation>
    </message>
    <message>
        <source>Helixar</source>
        <translation>Helixar</translation>
    </message>
    <message>
        <source>Helixar shows a proton in a cyclotron, seen from above: two hollow D-shaped electrodes, the dees (shaded grey), face each other across a narrow gap. A magnetic field B stands perpendicular to the picture, into it. A voltage U across the gap speeds the proton up at every crossing. The proton starts at rest in the middle of the gap; its path, drawn in blue, is a growing spiral until it leaves the dees and flies off straight.</source>
        <translation>Helixar 展示回旋加速器中的一个质子（俯视图）：两个中空的D形电极，即D形盒（灰色阴影），隔着一条很窄的狭缝相对放置。磁场 B 垂直于图面向里。加在狭缝两侧的电压 U 使质子每次经过狭缝时都被加速。质子从狭缝中央由静止出发；它的轨迹（蓝色）是一条逐渐扩大的螺旋线，直到离开D形盒后沿直线飞出。</translation>
    </message>
    <message>
        <source>The eleven magenta arrows in the gap show the direction of the electric field that speeds the proton up: up while it is in the right half, down in the left half. The black scale along the middle of the gap is in centimetres. The readout beside the picture gives the proton&apos;s speed in millions of metres a second.</source>
        <translation>狭缝中的十一个品红色箭头表示加速质子的电场方向：质子在右半边时向上，在左半边时向下。狭缝中央的黑色刻度以厘米为单位。图像旁的读数给出质子的速度，单位为 10⁶ m/s。</translation>
    </message>
    <message>
        <source>The physics</source>
        <translation>物理原理</translation>
    </message>
    <message>
        <source>Inside a dee only the magnetic field acts. Its force q·v·B stands at right angles to the motion, so the proton keeps its speed and turns on a circle of radius r = m·v / (q·B). A half-turn takes T = π·m / (q·B), the same at every speed: this is why a cyclotron can drive its gap at one fixed frequency.</source>
        <translation>在D形盒内只有磁场起作用。洛伦兹力 q·v·B 与运动方向垂直，所以质子的速率不变，做半径为 r = m·v / (q·B) 的匀速圆周运动。半周所需时间 T = π·m / (q·B)，与速率无关：这就是回旋加速器可以用固定频率的交变电压加速的原因。</translation>
    </message>
    <message>
        <source>In the gap only the electric field U/d acts. Every crossing adds the energy q·U, the first one, from the middle of the gap, half of it; so after n passages ½·m·v² = q·U·(n − ½). A faster proton turns on a wider circle, until the radius reaches the dees&apos; radius R and it leaves with about v = q·B·R / m. A stronger field gives tighter circles, more crossings and a faster proton: at 0.10 T it leaves after 8 passages at 2.68×10⁶ m/s, at 0.20 T after 32 at 5.48×10⁶ m/s.</source>
        <translation>在狭缝中只有电场 U/d 起作用。每经过一次狭缝，质子获得能量 q·U；第一次从狭缝中央出发，只获得一半；因此经过狭缝 n 次后 ½·m·v² = q·U·(n − ½)。质子越快，圆周半径越大，直到半径达到D形盒的半径 R，质子以约 v = q·B·R / m 的速度离开。磁场越强，圆周半径越小，经过狭缝的次数越多，质子最终也越快：B = 0.10 T 时，质子经过狭缝 8 次后以 2.68×10⁶ m/s 离开；B = 0.20 T 时，经过 32 次后以 5.48×10⁶ m/s 离开。</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控件</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the picture.</source>
        <translation>释放质子并跟踪它，直到它离开图像。</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ends the run. RUN stays off until RESET.</source>
        <translation>结束运行。“运行”按钮保持禁用，直到按下“重置”。</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Clears the picture and draws the apparatus afresh; turns RUN back on, also during a run, so that a second proton can be started.</source>
        <translation>清除图像并重新绘制装置；重新启用“运行”按钮（运行过程中也可以这样做），以便再发射一个质子。</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>The slider sets the magnetic field from 0.10 to 0.20 T between runs.</source>
        <translation>在两次运行之间，可用滑块把磁感应强度 B 设定在 0.10 至 0.20 T 之间。</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Writes the picture to Helixar.jpeg (a Windows bitmap) in the folder Helixar was started from, now %1, replacing the last one.</source>
        <translation>把图像写入 Helixar 启动时所在文件夹（当前为 %1）中的 Helixar.jpeg（Windows 位图），覆盖上一次的文件。</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>退出程序。</translation>
    </message>
    <message>
        <source>The right mouse button on the picture opens its menu: the speeds, pause, step, saving as, this help and About. &quot;Save picture as&quot; offers a PNG or BMP file in your Pictures folder, now %1, and can add a caption with the apparatus and the run&apos;s result.</source>
        <translation>在图像上单击鼠标右键可打开菜单：速度、暂停、单步、另存为、本帮助和“关于”。“图像另存为”会在“图片”文件夹（当前为 %1）中保存 PNG 或 BMP 文件，并可附加一行说明，写明装置参数和运行结果。</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Move between the controls.</source>
        <translation>在控件之间移动。</translation>
    </message>
    <message>
        <source>Press the focused button.</source>
        <translation>按下当前获得焦点的按钮。</translation>
    </message>
    <message>
        <source>Move the field slider when it has the focus.</source>
        <translation>在磁场滑块获得焦点时移动滑块。</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu when it has the focus.</source>
        <translation>在图像获得焦点时打开图像菜单。</translation>
    </message>
    <message>
        <source>Helixar Help</source>
        <translation>Helixar 帮助</translation>
    </message>
    <message>
        <source>Helixar %1</source>
        <translation>Helixar %1</translation>
    </message>
    <message>
        <source>A proton accelerated in a two-dee circular accelerator, for the classroom.</source>
        <translation>课堂演示：质子在双D形盒回旋加速器中被加速。</translation>
    </message>
    <message>
        <source>Source: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>源代码：&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>关于 Helixar</translation>
    </message>
    <message>
        <source>The motion is computed in time steps of 2×10⁻¹⁰ s. The apparatus: U = 5000 V, a gap of d = 4 cm, dees of radius R = 30 cm, B from 0.10 to 0.20 T. The window&apos;s proton has the designed q/m of 95 659 000 C/kg, about 0.14% below today&apos;s measured value; the model is classical, without relativity, which at these speeds would change the half-turn by less than 0.02%.</source>
        <translation>运动按 2×10⁻¹⁰ s 的时间步长计算。装置参数：U = 5000 V，狭缝宽 d = 4 cm，D形盒半径 R = 30 cm，B 为 0.10 至 0.20 T。窗口中质子的比荷 q/m 按设计取 95 659 000 C/kg，比今天的测量值约低 0.14%；本模型采用经典力学，不考虑相对论效应，在这样的速度下，相对论效应对半周时间的影响小于 0.02%。</translation>
    </message>
    <message>
        <source>Helixar is free software: you may share and change it under the GNU General Public License, version 3 or any later version (%1). It comes with no warranty.</source>
        <translation>Helixar 是自由软件：您可以依据 GNU 通用公共许可证（GNU General Public License）第 3 版或任何更新版本（%1）的条款再发布和修改它。本软件不提供任何担保。</translation>
    </message>
    <message>
        <source>The licence: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>许可证全文：&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>实验室</translation>
    </message>
    <message>
        <source>While the spiral grows the lab shows the gap passages, the kinetic energy, the orbit radius m·v/(q·B), the last half-turn beside π·m/(q·B), the cyclotron frequency q·B/(2π·m), the flight time and the speed. Beside the final energy stands q²·B²·R²/(2·m), the energy of an arc as wide as the dees: the particle leaves from its last arc, a little inside R, and so with less. Twice the voltage gives about half the passages, and where the last arc then lies decides the final energy.</source>
        <translation>螺旋线增长时，实验室显示经过狭缝次数、动能、轨道半径 m·v/(q·B)、上一个半周（旁边是 π·m/(q·B)）、回旋频率 q·B/(2π·m)、飞行时间和速度。末动能旁边是 q²·B²·R²/(2·m)，即半径等于D形盒半径的圆弧所对应的能量：粒子从最后一段圆弧离开，该圆弧略在 R 以内，所以能量较低。电压加倍时经过次数约减半，此时最后一段圆弧的位置决定末动能。</translation>
    </message>
    <message>
        <source>The charts show the energy after each passage beside q·U·(n − ½), and the time of each half-turn beside π·m/(q·B). The last four runs stay behind the newest, each in a colour and marker of its own, with their numbers in a table, until &quot;Clear earlier runs&quot;. &quot;Export table…&quot; writes the passages as CSV, after lines starting with # that say what was flown; &quot;Export figure…&quot; writes the orbit and both charts as SVG or PNG.</source>
        <translation>图表显示每次经过后的能量（旁边是 q·U·(n − ½)）以及每个半周的时间（旁边是 π·m/(q·B)）。最近四次运行保留在最新一次的后面，各有自己的颜色和标记，数值列在表中，直到点“清除之前的运行”。“导出表格…”把各次经过写成 CSV，前面以 # 开头的几行说明所模拟的内容；“导出图表…”把轨道和两个图表写成 SVG 或 PNG。</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right moves the proton on to its next gap crossing and pauses it there, whichever control but the slider has the focus. The picture&apos;s upper left corner shows the pause and a slower speed. The speed chosen last holds at the next start.</source>
        <translation>暂停会使质子和图像静止。运行过程中，无论焦点在哪个控件上（滑块除外），按右方向键都可让质子前进到下一次经过狭缝处并在那里暂停。图像左上角会显示暂停状态或所选的较慢速度。上次选择的速度在下次启动时仍然有效。</translation>
    </message>
    <message>
        <source>Raise or lower the field by 0.01 T when the slider has the focus.</source>
        <translation>在磁场滑块获得焦点时将磁场增大或减小 0.01 T。</translation>
    </message>
    <message>
        <source>Raise or lower the field by ten steps, 0.10 T, when the slider has the focus.</source>
        <translation>在磁场滑块获得焦点时将磁场增大或减小十档，即 0.10 T。</translation>
    </message>
    <message>
        <source>Set the field to 0.10 T or 0.20 T when the slider has the focus.</source>
        <translation>在磁场滑块获得焦点时将磁场设为 0.10 T 或 0.20 T。</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab、Shift+Tab</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>空格键、回车键</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>左、右方向键</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>上、下方向键</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Page Up、Page Down</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home、End</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>菜单键、Shift+F10</translation>
    </message>
    <message>
        <source>The lab (the key L, or &quot;Lab…&quot; in the picture&apos;s menu) opens beside the picture for the questions a class asks: twice the voltage? a deuteron? an alpha particle? Between runs it chooses the particle, the dee voltage U, and the field B (the slider&apos;s or its own), the gap d and the dees&apos; radius R; while the lab sets the field, the slider is off. &quot;Proton (the window&apos;s)&quot; is the window&apos;s own proton, with the designed q/m; the other particles have CODATA 2018&apos;s values. L again, or &quot;Close the lab&quot;, gives the window back as it was.</source>
        <translation>实验室（按 L 键，或在图像菜单中选“实验室…”）在图像旁打开，用来回答课堂上的问题：电压加倍会怎样？换成氘核？换成α粒子？两次运行之间可在这里选择粒子、加速电压 U，以及磁场 B（取自滑块或自行设定）、狭缝 d 和 D 形盒半径 R；实验室设定磁场时，滑块停用。“质子（主窗口所用）”是程序自己的质子，采用设计的比荷；其他粒子采用 CODATA 2018 的数值。再按一次 L，或点“关闭实验室”，窗口恢复原样。</translation>
    </message>
    <message>
        <source>In a real cyclotron the energy at the dees&apos; edge takes the field there, B(R): B in the uniform field, B·γ(R) in the isochronous one. Flown with relativity, it is √((q·B(R)·R·c)² + (m·c²)²) − m·c², the kinetic energy of the momentum q·B(R)·R, which lies below q²·B(R)²·R²/(2·m).</source>
        <translation>在真实的回旋加速器中，D形盒边缘处的能量取该处的磁场 B(R)：均匀磁场中为 B，等时性磁场中为 B·γ(R)。按相对论计算时，它为 √((q·B(R)·R·c)² + (m·c²)²) − m·c²，即动量 q·B(R)·R 对应的动能，低于 q²·B(R)²·R²/(2·m)。</translation>
    </message>
</context>
<context>
    <name>helixar::LabEntry</name>
    <message>
        <source>Lab…</source>
        <translation>实验室…</translation>
    </message>
</context>
<context>
    <name>helixar::LabWindow</name>
    <message>
        <source>“%1” is not a whole number of volts.</source>
        <translation>“%1”不是以伏特为单位的整数。</translation>
    </message>
    <message>
        <source>%1 V lies outside %2 to %3 V.</source>
        <translation>%1 V 超出了 %2 至 %3 V 的范围。</translation>
    </message>
    <message>
        <source>The voltage stays %1 V.</source>
        <translation>电压保持为 %1 V。</translation>
    </message>
    <message>
        <source>Proton (the window&apos;s)</source>
        <translation>质子（主窗口所用）</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>质子</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>氘核</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>α 粒子</translation>
    </message>
    <message>
        <source>At %1 V the run would take more steps than a run may.</source>
        <translation>在 %1 V 下，运行所需的步数将超过允许的上限。</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>在这组装置参数下无法运行。</translation>
    </message>
    <message>
        <source>Helixar lab</source>
        <translation>Helixar 实验室</translation>
    </message>
    <message>
        <source>Particle</source>
        <translation>粒子</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Dee voltage U:</source>
        <translation>加速电压 U：</translation>
    </message>
    <message>
        <source>Dee voltage U</source>
        <translation>加速电压 U</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>本次运行</translation>
    </message>
    <message>
        <source>Clear earlier runs</source>
        <translation>清除之前的运行</translation>
    </message>
    <message>
        <source>Export table…</source>
        <translation>导出表格…</translation>
    </message>
    <message>
        <source>Export figure…</source>
        <translation>导出图表…</translation>
    </message>
    <message>
        <source>Energy after each gap passage</source>
        <translation>每次经过狭缝后的动能</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>每个半周的时间</translation>
    </message>
    <message>
        <source>Gap passages</source>
        <translation>经过狭缝次数</translation>
    </message>
    <message>
        <source>Kinetic energy</source>
        <translation>动能</translation>
    </message>
    <message>
        <source>Orbit radius</source>
        <translation>轨道半径</translation>
    </message>
    <message>
        <source>Last half-turn</source>
        <translation>上一个半周</translation>
    </message>
    <message>
        <source>Cyclotron frequency</source>
        <translation>回旋频率</translation>
    </message>
    <message>
        <source>Flight time</source>
        <translation>飞行时间</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>%1 m/s (%2 c)</source>
        <translation>%1 m/s (%2 c)</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>– (ideal %1 ns)</source>
        <translation>–（理想值 %1 ns）</translation>
    </message>
    <message>
        <source>%1 ns (ideal %2 ns)</source>
        <translation>%1 ns（理想值 %2 ns）</translation>
    </message>
    <message>
        <source>%1 keV</source>
        <translation>%1 keV</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>%1 µs</source>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>The choice waits until the run has ended.</source>
        <translation>选择将在本次运行结束后生效。</translation>
    </message>
    <message>
        <source>Export the figure</source>
        <translation>导出图表</translation>
    </message>
    <message>
        <source>SVG figure (*.svg)</source>
        <translation>SVG 图表 (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>Export the passage table</source>
        <translation>导出数据表</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV 表格 (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.

%2</source>
        <translation>无法写入文件 %1。

%2</translation>
    </message>
    <message>
        <source>At %1 V the %2 would start outside the dees at the weakest field; at most %3 V.</source>
        <translation>在 %1 V 下，磁场最弱时%2会从D形盒外出发；电压最高为 %3 V。</translation>
    </message>
    <message>
        <source>No earlier runs</source>
        <translation>没有之前的运行</translation>
    </message>
    <message>
        <source>Earlier runs: %1</source>
        <translation>之前的运行：%1</translation>
    </message>
    <message>
        <source>At the dees&apos; edge</source>
        <translation>在D形盒边缘</translation>
    </message>
    <message>
        <source>The window&apos;s proton flies with the charge-to-mass ratio of the design, 95 659 000 C/kg; the other particles with CODATA 2018&apos;s values.</source>
        <translation>主窗口所用的质子采用程序设定的比荷 95 659 000 C/kg；其他粒子采用 CODATA 2018 的数值。</translation>
    </message>
    <message>
        <source>It left from its last arc at r = %1 cm, inside R = %2 cm, so with less energy.</source>
        <translation>它从最后一段半径 r = %1 cm 的圆弧离开，在 R = %2 cm 以内，所以能量较低。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 passages, %3, %4, %5</source>
        <translation>
            <numerusform>%1：经过狭缝 %2 次，%3，%4，%5</numerusform>
        </translation>
    </message>
    <message>
        <source>Earlier runs</source>
        <translation>之前的运行</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>经过次数</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>This run flies %1 V; the %2 V entered is taken when it has ended.</source>
        <translation>本次运行使用 %1 V；输入的 %2 V 在运行结束后生效。</translation>
    </message>
    <message>
        <source>Close the lab</source>
        <translation>关闭实验室</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>振荡器</translation>
    </message>
    <message>
        <source>Scroll the pages left</source>
        <translation>向左滚动页面</translation>
    </message>
    <message>
        <source>Scroll the pages right</source>
        <translation>向右滚动页面</translation>
    </message>
    <message>
        <source>%1: 1 passage, %2, %3, %4</source>
        <translation>%1：经过狭缝 1 次，%2，%3，%4</translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees of this apparatus.</source>
        <translation>在 %1 V 下，粒子将从此装置的 D 形盒之外出发。</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster.</source>
        <translation>粒子将以光速或更快的速度离开 D 形盒。</translation>
    </message>
    <message>
        <source>Phase and voltage</source>
        <translation>相位与电压</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>每次经过狭缝时高频电源的相位</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>高频电源电压 U(t)</translation>
    </message>
    <message>
        <source>Lab closed</source>
        <translation>实验室已关闭</translation>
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
        <translation>每秒对应 %1 µs 飞行时间</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>全速</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Step to the next gap crossing</source>
        <translation>单步前进到下一次经过狭缝处</translation>
    </message>
    <message>
        <source>Stepping to the next gap crossing</source>
        <translation>正在前进到下一次经过狭缝处</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>%1 microseconds of flight a second</source>
        <translation>每秒对应 %1 微秒飞行时间</translation>
    </message>
    <message>
        <source>1 microsecond of flight a second</source>
        <translation>每秒对应 1 微秒飞行时间</translation>
    </message>
</context>
<context>
    <name>helixar::PictureCommands</name>
    <message>
        <source>Save picture as…</source>
        <translation>图像另存为…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>关于 Helixar</translation>
    </message>
</context>
<context>
    <name>helixar::SaveAs</name>
    <message>
        <source>Proton</source>
        <translation>质子</translation>
    </message>
    <message>
        <source>Proton (CODATA 2018)</source>
        <translation>质子（CODATA 2018）</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>氘核</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>α 粒子</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>经过狭缝 1 次</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>经过狭缝 %1 次</numerusform>
        </translation>
    </message>
    <message>
        <source>No run on this picture yet</source>
        <translation>此图像尚无运行结果</translation>
    </message>
    <message>
        <source>%1, final speed %2</source>
        <translation>%1，末速度 %2</translation>
    </message>
    <message>
        <source>Run in progress: %1 so far, speed %2</source>
        <translation>运行中：目前已%1，速度 %2</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>Windows bitmap (*.bmp)</source>
        <translation>Windows 位图 (*.bmp)</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>图像另存为</translation>
    </message>
    <message>
        <source>Add a caption with the apparatus and the run&apos;s result</source>
        <translation>附加一行说明：装置参数和运行结果</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
</context>
<context>
    <name>helixar::ZoomMenu</name>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
</TS>
