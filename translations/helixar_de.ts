<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Captions</name>
    <message>
        <source>V = %1E06 m / s</source>
        <translation>V = %1E06 m / s</translation>
    </message>
    <message>
        <source>ACCELERATION OF A PROTON</source>
        <translation>BESCHLEUNIGUNG EINES PROTONS</translation>
    </message>
    <message>
        <source>ACCELERATION OF A DEUTERON</source>
        <translation>BESCHLEUNIGUNG EINES DEUTERONS</translation>
    </message>
    <message>
        <source>ACCELERATION OF AN ALPHA PARTICLE</source>
        <translation>BESCHLEUNIGUNG EINES ALPHATEILCHENS</translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>d (DEES) = %1 cm</source>
        <translation>d (Duanten) = %1 cm</translation>
    </message>
    <message>
        <source>Radius: %1 cm</source>
        <translation>Radius: %1 cm</translation>
    </message>
    <message numerus="yes">
        <source>U = %1 volts</source>
        <translation>
            <numerusform>U = %1 Volt</numerusform>
            <numerusform>U = %1 Volt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 centimetres</source>
        <translation>
            <numerusform>d, die Spaltbreite zwischen den Duanten, = %1 Zentimeter</numerusform>
            <numerusform>d, die Spaltbreite zwischen den Duanten, = %1 Zentimeter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Radius: %1 centimetres</source>
        <translation>
            <numerusform>Radius: %1 Zentimeter</numerusform>
            <numerusform>Radius: %1 Zentimeter</numerusform>
        </translation>
    </message>
    <message>
        <source>d (DEES) = %1 mm</source>
        <translation>d (Duanten) = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 millimetres</source>
        <translation>
            <numerusform>d, die Spaltbreite zwischen den Duanten, = %1 Millimeter</numerusform>
            <numerusform>d, die Spaltbreite zwischen den Duanten, = %1 Millimeter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Orbit in the apparatus</source>
        <translation>Bahn in der Apparatur</translation>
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
        <translation>Energie nach jedem Spaltdurchgang</translation>
    </message>
    <message>
        <source>gap passage n</source>
        <translation>Spaltdurchgang n</translation>
    </message>
    <message>
        <source>kinetic energy (keV)</source>
        <translation>kinetische Energie (keV)</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simuliert</translation>
    </message>
    <message>
        <source>ideal q·U·(n − ½)</source>
        <translation>ideal q·U·(n − ½)</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>Dauer jedes halben Umlaufs</translation>
    </message>
    <message>
        <source>half-turn</source>
        <translation>halber Umlauf</translation>
    </message>
    <message>
        <source>time (ns)</source>
        <translation>Zeit (ns)</translation>
    </message>
    <message>
        <source>no complete half-turn</source>
        <translation>kein vollständiger halber Umlauf</translation>
    </message>
    <message>
        <source>ideal π·m/(q·B) = %1 ns</source>
        <translation>ideal π·m/(q·B) = %1 ns</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>Phase des Generators bei jedem Spaltdurchgang</translation>
    </message>
    <message>
        <source>phase (degrees)</source>
        <translation>Phase (Grad)</translation>
    </message>
    <message>
        <source>no crossing of the gap&apos;s middle</source>
        <translation>kein Durchgang durch die Spaltmitte</translation>
    </message>
    <message>
        <source>accelerating peak, 0°</source>
        <translation>beschleunigendes Maximum, 0°</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>Generatorspannung U(t)</translation>
    </message>
    <message>
        <source>flight time (µs)</source>
        <translation>Flugzeit (µs)</translation>
    </message>
    <message>
        <source>U (kV)</source>
        <translation>U (kV)</translation>
    </message>
    <message>
        <source>crossing of the gap&apos;s middle</source>
        <translation>Durchgang durch die Spaltmitte</translation>
    </message>
</context>
<context>
    <name>FieldSlider</name>
    <message>
        <source>%1 tesla</source>
        <translation>%1 Tesla</translation>
    </message>
</context>
<context>
    <name>GeneratorHelp</name>
    <message>
        <source>The generator, the phase and the cures</source>
        <translation>Der Generator, die Phase und die Abhilfen</translation>
    </message>
    <message>
        <source>The lab chooses the generator that drives the gap. &quot;Follows the particle&quot; is the window&apos;s own: the field in the gap always points the way that speeds the particle up, like an ideal switch. &quot;Sinusoidal&quot; gives U(t) = U·cos(2π·f·t + φ₀), t the flight time since the release; &quot;Direct&quot; keeps U constant. With either, or with relativity, a field profile or a frequency programme, a real cyclotron flies: the field B fills the dees and the gap, the particle moves under both fields in the gap, and the run ends when it leaves or at a time limit.</source>
        <translation>Im Labor wird der Generator gewählt, der den Spalt speist. „Folgt dem Teilchen“ ist der des Fensters: Das Feld im Spalt zeigt immer so, dass es das Teilchen beschleunigt, wie ein idealer Umschalter. „Sinusförmig“ liefert U(t) = U·cos(2π·f·t + φ₀), t die Flugzeit seit dem Start; „Gleichspannung“ hält U konstant. Mit einem der beiden, oder mit Relativität, einem Feldverlauf oder einem Frequenzprogramm, wird ein reales Zyklotron simuliert: Das Feld B füllt die Duanten und den Spalt, das Teilchen bewegt sich im Spalt unter beiden Feldern, und der Lauf endet, wenn es austritt, oder nach einer Zeitgrenze.</translation>
    </message>
    <message>
        <source>The phase of a crossing is the generator&apos;s phase as the particle crosses the middle of the gap, from the accelerating peak: at 0° it gains the whole q·U, at 90° nothing, beyond that it loses. It stays in step when f is the revolution frequency f = q·B / (2π·m), which the Tune button sets. Out of tune by δ = f / f₀ − 1, the phase moves by about 180°·δ at every crossing: the energy rises to a highest value and falls back. Under a direct voltage, what one crossing gives the next takes back, so the energy never passes q·U / 2.</source>
        <translation>Die Phase eines Durchgangs ist die Phase des Generators, wenn das Teilchen die Mitte des Spalts kreuzt, gemessen vom beschleunigenden Maximum: Bei 0° gewinnt es das ganze q·U, bei 90° nichts, darüber hinaus verliert es. Es bleibt in Phase, wenn f die Umlauffrequenz f = q·B / (2π·m) ist, die der Abstimmknopf einstellt. Um δ = f / f₀ − 1 verstimmt, wandert die Phase bei jedem Durchgang um etwa 180°·δ: Die Energie steigt bis zu einem Höchstwert und fällt wieder. Bei Gleichspannung nimmt der nächste Durchgang zurück, was einer gibt, sodass die Energie nie über q·U / 2 steigt.</translation>
    </message>
    <message>
        <source>With relativity the momentum γ·m·v obeys the force, with γ = 1 / √(1 − v² / c²), and the kinetic energy is (γ − 1)·m·c². The half-turn grows to γ·π·m / (q·B), so at a fixed frequency the particle falls behind the generator. Its highest energy is about √(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ the phase after the first crossing: near 1.6 MeV for a proton at 1 T and 5 kV.</source>
        <translation>Mit Relativität gehorcht der Impuls γ·m·v der Kraft, mit γ = 1 / √(1 − v² / c²), und die kinetische Energie ist (γ − 1)·m·c². Der halbe Umlauf dauert γ·π·m / (q·B), also bleibt das Teilchen bei fester Frequenz hinter dem Generator zurück. Seine höchste Energie ist etwa √(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ die Phase nach dem ersten Durchgang: nahe 1,6 MeV für ein Proton bei 1 T und 5 kV.</translation>
    </message>
    <message>
        <source>Real machines cure it in two ways. An isochronous cyclotron lets the field grow with the radius, B(r) = B·γ(r), so that the half-turn stays π·m / (q·B) at every energy. A synchrocyclotron lowers its frequency as the particle gains energy, f = q·B / (2π·γ·m). Either way the proton leaves the dees with the energy of the momentum q·B·R.</source>
        <translation>Reale Beschleuniger schaffen auf zwei Arten Abhilfe. Ein Isochronzyklotron lässt das Feld mit dem Radius wachsen, B(r) = B·γ(r), sodass der halbe Umlauf bei jeder Energie π·m / (q·B) dauert. Ein Synchrozyklotron senkt seine Frequenz, während das Teilchen Energie gewinnt, f = q·B / (2π·γ·m). So oder so verlässt das Proton die Duanten mit der Energie des Impulses q·B·R.</translation>
    </message>
    <message>
        <source>The presets set the particle, the voltage, the apparatus and the generator for one lesson each and say in one line what to watch. The lab says which apparatus flies, and the window&apos;s captions show its field, gap and radius; a dee radius above 30 cm is drawn smaller, to fit the picture.</source>
        <translation>Die Voreinstellungen setzen Teilchen, Spannung, Aufbau und Generator für je eine Unterrichtsstunde und sagen in einer Zeile, worauf zu achten ist. Das Labor sagt, welcher Aufbau simuliert wird, und die Beschriftungen des Fensters zeigen sein Feld, seinen Spalt und seinen Radius; ein Duantenradius über 30 cm wird verkleinert gezeichnet, damit er ins Bild passt.</translation>
    </message>
    <message>
        <source>phi</source>
        <translation>phi</translation>
    </message>
    <message>
        <source>gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>delta</source>
        <translation>Delta</translation>
    </message>
</context>
<context>
    <name>LabSpeech</name>
    <message>
        <source>The window&apos;s proton</source>
        <translation>Das Proton des Hauptfensters</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Proton</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Deuteron</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Alphateilchen</translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, left at %5 million metres per second</source>
        <translation>%1, %2 Volt: %3, %4 Kiloelektronenvolt, ausgetreten mit %5 Millionen Metern pro Sekunde</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 Spaltdurchgang</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>%1 Spaltdurchgang</numerusform>
            <numerusform>%1 Spaltdurchgänge</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy after each gap passage: no passage yet</source>
        <translation>Energie nach jedem Spaltdurchgang: noch kein Durchgang</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts below the ideal line at every passage</source>
        <translation>bei jedem Durchgang %1 Kiloelektronenvolt unter der idealen Geraden</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts below the ideal line</source>
        <translation>%1 bis %2 Kiloelektronenvolt unter der idealen Geraden</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts above the ideal line at every passage</source>
        <translation>bei jedem Durchgang %1 Kiloelektronenvolt über der idealen Geraden</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts above the ideal line</source>
        <translation>%1 bis %2 Kiloelektronenvolt über der idealen Geraden</translation>
    </message>
    <message>
        <source>within %1 kiloelectronvolts of the ideal line at every passage</source>
        <translation>bei jedem Durchgang höchstens %1 Kiloelektronenvolt von der idealen Geraden entfernt</translation>
    </message>
    <message>
        <source>Energy after each gap passage: %1, from %2 to %3 kiloelectronvolts, %4</source>
        <translation>Energie nach jedem Spaltdurchgang: %1, von %2 bis %3 Kiloelektronenvolt, %4</translation>
    </message>
    <message>
        <source>1 passage</source>
        <translation>1 Durchgang</translation>
    </message>
    <message numerus="yes">
        <source>%1 passages</source>
        <translation>
            <numerusform>%1 Durchgang</numerusform>
            <numerusform>%1 Durchgänge</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: no whole half-turn yet; the ideal is %1 nanoseconds</source>
        <translation>Dauer jedes halben Umlaufs: noch kein vollständiger halber Umlauf; ideal sind %1 Nanosekunden</translation>
    </message>
    <message>
        <source>1 half-turn</source>
        <translation>1 halber Umlauf</translation>
    </message>
    <message numerus="yes">
        <source>%1 half-turns</source>
        <translation>
            <numerusform>%1 halber Umlauf</numerusform>
            <numerusform>%1 halbe Umläufe</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: %1 of %2 nanoseconds; the ideal is %3 nanoseconds</source>
        <translation>Dauer jedes halben Umlaufs: %1 von je %2 Nanosekunden; ideal sind %3 Nanosekunden</translation>
    </message>
    <message>
        <source>Time of each half-turn: %1, from %2 to %3 nanoseconds, the last %4; the ideal is %5 nanoseconds</source>
        <translation>Dauer jedes halben Umlaufs: %1, von %2 bis %3 Nanosekunden, der letzte %4; ideal sind %5 Nanosekunden</translation>
    </message>
    <message>
        <source>Figure exported to %1</source>
        <translation>Abbildung exportiert nach %1</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabelle exportiert nach %1</translation>
    </message>
    <message numerus="yes">
        <source>Dee voltage: %1 volts</source>
        <translation>
            <numerusform>Beschleunigungsspannung: %1 Volt</numerusform>
            <numerusform>Beschleunigungsspannung: %1 Volt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, at %5 million metres per second</source>
        <translation>%1, %2 Volt: %3, %4 Kiloelektronenvolt, mit %5 Millionen Metern pro Sekunde</translation>
    </message>
    <message>
        <source>Generator phase at each passage: no crossing of the gap&apos;s middle yet</source>
        <translation>Phase des Generators bei jedem Spaltdurchgang: noch kein Durchgang durch die Spaltmitte</translation>
    </message>
    <message>
        <source>Generator phase at each passage: %1, from %2 to %3 degrees, the last %4 degrees; 0 degrees is the accelerating peak</source>
        <translation>Phase des Generators bei jedem Spaltdurchgang: %1, von %2 bis %3 Grad, zuletzt %4 Grad; 0 Grad ist das beschleunigende Maximum</translation>
    </message>
    <message>
        <source>1 crossing</source>
        <translation>1 Durchgang</translation>
    </message>
    <message numerus="yes">
        <source>%1 crossings</source>
        <translation>
            <numerusform>%1 Durchgang</numerusform>
            <numerusform>%1 Durchgänge</numerusform>
        </translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: no crossing yet</source>
        <translation>Generatorspannung über %1 Mikrosekunden, Scheitelwert %2 Kilovolt: noch kein Durchgang</translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: %3, meeting %4 to %5 kilovolts along the particle&apos;s way, the last %6 kilovolts</source>
        <translation>Generatorspannung über %1 Mikrosekunden, Scheitelwert %2 Kilovolt: %3, dabei in Flugrichtung %4 bis %5 Kilovolt, zuletzt %6 Kilovolt</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>LabWindow</name>
    <message>
        <source>The drawing could not be made.</source>
        <translation>Die Zeichnung konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>proton (the window&apos;s)</source>
        <translation>Proton (wie im Hauptfenster)</translation>
    </message>
    <message>
        <source>proton</source>
        <translation>Proton</translation>
    </message>
    <message>
        <source>deuteron</source>
        <translation>Deuteron</translation>
    </message>
    <message>
        <source>alpha particle</source>
        <translation>Alphateilchen</translation>
    </message>
    <message>
        <source>%1, %2 T, %3 kV</source>
        <translation>%1, %2 T, %3 kV</translation>
    </message>
    <message>
        <source>passage,energy (keV),ideal energy (keV),half-turn (ns),ideal half-turn (ns)</source>
        <translation>Spaltdurchgang,kinetische Energie (keV),ideale Energie (keV),halber Umlauf (ns),idealer halber Umlauf (ns)</translation>
    </message>
    <message>
        <source>Helixar: orbit, energy after each gap passage, time of each half-turn</source>
        <translation>Helixar: Bahn, Energie nach jedem Spaltdurchgang, Dauer jedes halben Umlaufs</translation>
    </message>
    <message>
        <source># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 gap passages, final energy %7 keV, cyclotron frequency %8 MHz, flight time %9 ns</source>
        <translation># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 Spaltdurchgänge, Endenergie %7 keV, Zyklotronfrequenz %8 MHz, Flugzeit %9 ns</translation>
    </message>
    <message>
        <source># Helixar lab: the run below</source>
        <translation># Helixar-Labor: die Simulation der Tabelle</translation>
    </message>
    <message>
        <source># earlier runs kept, the newest first:</source>
        <translation># frühere Simulationen, die neueste zuerst:</translation>
    </message>
    <message>
        <source>#   its generator, as helixar-orbit&apos;s options: %1</source>
        <translation>#   sein Generator, als Optionen von helixar-orbit: %1</translation>
    </message>
    <message>
        <source>Helixar: %1, d = %2 cm, R = %3 cm</source>
        <translation>Helixar: %1, d = %2 cm, R = %3 cm</translation>
    </message>
</context>
<context>
    <name>SpokenDocument</name>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>, heading</source>
        <translation>, Überschrift</translation>
    </message>
</context>
<context>
    <name>SpokenFormulas</name>
    <message>
        <source>coulomb per kilogram</source>
        <translation>Coulomb pro Kilogramm</translation>
    </message>
    <message>
        <source>metre per second</source>
        <translation>Meter pro Sekunde</translation>
    </message>
    <message>
        <source>microsecond</source>
        <translation>Mikrosekunde</translation>
    </message>
    <message>
        <source>nanosecond</source>
        <translation>Nanosekunde</translation>
    </message>
    <message>
        <source>kiloelectronvolt</source>
        <translation>Kiloelektronenvolt</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>Megahertz</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>kilovolt</source>
        <translation>Kilovolt</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>tesla</source>
        <translation>Tesla</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>hoch drei</translation>
    </message>
    <message>
        <source>to the %1</source>
        <translation>hoch %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>ein halb</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>is about</source>
        <translation>ungefähr gleich</translation>
    </message>
    <message>
        <source>over</source>
        <translation>durch</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>megaelectronvolt</source>
        <translation>Megaelektronenvolt</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>die Wurzel aus</translation>
    </message>
    <message>
        <source>nought</source>
        <translation>null</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Coulomb pro Kilogramm</numerusform>
            <numerusform>Coulomb pro Kilogramm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Meter pro Sekunde</numerusform>
            <numerusform>Meter pro Sekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>microseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Mikrosekunde</numerusform>
            <numerusform>Mikrosekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Nanosekunde</numerusform>
            <numerusform>Nanosekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Megaelektronenvolt</numerusform>
            <numerusform>Megaelektronenvolt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Kiloelektronenvolt</numerusform>
            <numerusform>Kiloelektronenvolt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Megahertz</numerusform>
            <numerusform>Megahertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>centimetres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Zentimeter</numerusform>
            <numerusform>Zentimeter</numerusform>
        </translation>
    </message>
    <message>
        <source>millimetre</source>
        <translation>Millimeter</translation>
    </message>
    <message numerus="yes">
        <source>millimetres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Millimeter</numerusform>
            <numerusform>Millimeter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilovolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Kilovolt</numerusform>
            <numerusform>Kilovolt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>volts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Volt</numerusform>
            <numerusform>Volt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tesla</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Tesla</numerusform>
            <numerusform>Tesla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Sekunde</numerusform>
            <numerusform>Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Meter</numerusform>
            <numerusform>Meter</numerusform>
        </translation>
    </message>
    <message>
        <source>degree</source>
        <translation>Grad</translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>Grad</numerusform>
            <numerusform>Grad</numerusform>
        </translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>Pluszeichen</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>Minuszeichen</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source> plus </source>
        <translation> plus </translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Coulomb pro Kilogramm</numerusform>
            <numerusform>Coulomb pro Kilogramm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Meter pro Sekunde</numerusform>
            <numerusform>Meter pro Sekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>microseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Mikrosekunde</numerusform>
            <numerusform>Mikrosekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Nanosekunde</numerusform>
            <numerusform>Nanosekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Megaelektronenvolt</numerusform>
            <numerusform>Megaelektronenvolt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Kiloelektronenvolt</numerusform>
            <numerusform>Kiloelektronenvolt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Megahertz</numerusform>
            <numerusform>Megahertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>centimetres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Zentimeter</numerusform>
            <numerusform>Zentimeter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>millimetres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Millimeter</numerusform>
            <numerusform>Millimeter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilovolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Kilovolt</numerusform>
            <numerusform>Kilovolt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>volts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Volt</numerusform>
            <numerusform>Volt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tesla</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Tesla</numerusform>
            <numerusform>Tesla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Sekunde</numerusform>
            <numerusform>Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Meter</numerusform>
            <numerusform>Meter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>Grad</numerusform>
            <numerusform>Grad</numerusform>
        </translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menütaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
</context>
<context>
    <name>helixar::Announcer</name>
    <message>
        <source>Speed: %1</source>
        <translation>Geschwindigkeit: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Fortgesetzt</translation>
    </message>
    <message>
        <source>Speed and pause menu</source>
        <translation>Menü für Geschwindigkeit und Pause</translation>
    </message>
    <message>
        <source>%1 million metres per second</source>
        <translation>%1 Millionen Meter pro Sekunde</translation>
    </message>
    <message>
        <source>Running, B %1</source>
        <translation>Simulation läuft, B %1</translation>
    </message>
    <message>
        <source>Run stopped</source>
        <translation>Simulation gestoppt</translation>
    </message>
    <message>
        <source>Run ended</source>
        <translation>Simulation beendet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Picture cleared</source>
        <translation>Bild gelöscht</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Bild in %1 gespeichert</translation>
    </message>
    <message>
        <source>Gap passages: %1, %2</source>
        <translation>Spaltdurchgänge: %1, %2</translation>
    </message>
    <message>
        <source>Reset starts a new run</source>
        <translation>Mit Neu beginnt eine neue Simulation</translation>
    </message>
    <message>
        <source>Crossing %1: %2</source>
        <translation>Spaltdurchgang %1: %2</translation>
    </message>
    <message>
        <source>Picture cleared, the Run button is on again</source>
        <translation>Bild gelöscht, die Schaltfläche Start ist wieder aktiv</translation>
    </message>
    <message>
        <source>No run is under way; the Run button stays off until Reset</source>
        <translation>Es läuft keine Simulation; die Schaltfläche Start bleibt inaktiv, bis Neu gedrückt wird</translation>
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
        <translation>„%1“ ist kein Wert in Tesla mit höchstens zwei Nachkommastellen.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of millimetres.</source>
        <translation>„%1“ ist kein ganzzahliger Wert in Millimetern.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of centimetres.</source>
        <translation>„%1“ ist kein ganzzahliger Wert in Zentimetern.</translation>
    </message>
    <message>
        <source>%1 %2 lies outside %3 to %4 %2.</source>
        <translation>%1 %2 liegt außerhalb des Bereichs von %3 bis %4 %2.</translation>
    </message>
    <message>
        <source>The field stays %1 T.</source>
        <translation>Das Feld bleibt %1 T.</translation>
    </message>
    <message>
        <source>The gap stays %1 mm.</source>
        <translation>Der Spalt bleibt %1 mm.</translation>
    </message>
    <message>
        <source>The radius stays %1 cm.</source>
        <translation>Der Radius bleibt %1 cm.</translation>
    </message>
    <message>
        <source>Field B:</source>
        <translation>Feld B:</translation>
    </message>
    <message>
        <source>Gap d:</source>
        <translation>Spalt d:</translation>
    </message>
    <message>
        <source>Dee radius R:</source>
        <translation>Duantenradius R:</translation>
    </message>
    <message>
        <source>B from the slider</source>
        <translation>B vom Schieberegler</translation>
    </message>
    <message>
        <source>The lab&apos;s magnetic field B in tesla</source>
        <translation>Magnetische Flussdichte B des Labors in Tesla</translation>
    </message>
    <message>
        <source>Gap d between the dees in millimetres</source>
        <translation>Spalt d zwischen den Duanten in Millimetern</translation>
    </message>
    <message>
        <source>Dee radius R in centimetres</source>
        <translation>Duantenradius R in Zentimetern</translation>
    </message>
    <message>
        <source>The run would take more steps than a run may.</source>
        <translation>Der Lauf bräuchte mehr Schritte, als ein Lauf haben darf.</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>Mit diesem Aufbau kann kein Lauf gestartet werden.</translation>
    </message>
    <message>
        <source>The apparatus waits until the run has ended.</source>
        <translation>Der Aufbau wartet, bis der Lauf beendet ist.</translation>
    </message>
    <message>
        <source>The slider&apos;s fields cannot fly this apparatus; the field stays the lab&apos;s.</source>
        <translation>Mit den Feldern des Schiebereglers kann dieser Aufbau nicht laufen; das Feld bleibt das des Labors.</translation>
    </message>
    <message>
        <source>Magnetic field B from the slider</source>
        <translation>Magnetische Flussdichte B vom Schieberegler</translation>
    </message>
    <message>
        <source>Magnetic field B: %1 tesla</source>
        <translation>Magnetische Flussdichte B: %1 Tesla</translation>
    </message>
    <message numerus="yes">
        <source>Gap d: %1 millimetres</source>
        <translation>
            <numerusform>Spalt d: %1 Millimeter</numerusform>
            <numerusform>Spalt d: %1 Millimeter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dee radius R: %1 centimetres</source>
        <translation>
            <numerusform>Duantenradius R: %1 Zentimeter</numerusform>
            <numerusform>Duantenradius R: %1 Zentimeter</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees: the field is too weak or the dees too small.</source>
        <translation>Bei %1 V würde das Teilchen außerhalb der Duanten starten: Das Feld ist zu schwach oder die Duanten sind zu klein.</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster: choose relativity, a weaker field or smaller dees.</source>
        <translation>Das Teilchen würde die Duanten mit Lichtgeschwindigkeit oder schneller verlassen: Wählen Sie Relativität, ein schwächeres Feld oder kleinere Duanten.</translation>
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
        <translation>NEU</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SICHERN</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>Bild des Beschleunigers</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>Die beiden Duanten von oben gesehen, die Feldpfeile im Spalt und die Bahn des Protons. Die rechte Maustaste, die Menütaste oder Umschalt+F10 öffnet ein Menü mit Ablaufgeschwindigkeiten und Pause; von jedem Bedienelement aus wählen die Tasten 1 bis 4 die Geschwindigkeit, und P hält an</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>Setzt das Proton frei und verfolgt es, bis es das Bild verlässt</translation>
    </message>
    <message>
        <source>Ends the run</source>
        <translation>Beendet die Simulation</translation>
    </message>
    <message>
        <source>Saves the picture to %1</source>
        <translation>Speichert das Bild in %1</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Magnetic field B in tesla</source>
        <translation>Magnetische Flussdichte B in Tesla</translation>
    </message>
    <message>
        <source>Proton speed</source>
        <translation>Geschwindigkeit des Protons</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Der Ordner %1 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>Das Bild konnte nicht in %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Steps of 0.01 from %1 to %2 tesla, now %3</source>
        <translation>In Schritten von 0,01 von %1 bis %2 Tesla, jetzt %3</translation>
    </message>
    <message>
        <source>B in tesla</source>
        <translation>B in Tesla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns the Run button back on</source>
        <translation>Löscht das Bild, zeichnet die Apparatur neu und macht die Schaltfläche Start wieder aktiv</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Ruler: one mark is %1 cm</source>
        <translation>Maßstab: ein Strich sind %1 cm</translation>
    </message>
    <message>
        <source>Gap not to scale: %1 mm wide</source>
        <translation>Spalt nicht maßstäblich: %1 mm breit</translation>
    </message>
    <message>
        <source>Trail: one turn in %1 drawn</source>
        <translation>Bahn: jeder %1. Umlauf gezeichnet</translation>
    </message>
</context>
<context>
    <name>helixar::GeneratorControls</name>
    <message>
        <source>In tune</source>
        <translation>In Resonanz</translation>
    </message>
    <message>
        <source>Watch the phase: it stays near 0° at every crossing, and the proton leaves the dees.</source>
        <translation>Achten Sie auf die Phase: Sie bleibt bei jedem Spaltdurchgang nahe 0°, und das Proton verlässt die Duanten.</translation>
    </message>
    <message>
        <source>Out of tune by 2%</source>
        <translation>Um 2 % verstimmt</translation>
    </message>
    <message>
        <source>Watch the phase drift by about 3.6° a crossing: the energy rises, then falls back.</source>
        <translation>Achten Sie darauf, wie die Phase pro Spaltdurchgang um etwa 3,6° wandert: Die Energie steigt und fällt dann wieder.</translation>
    </message>
    <message>
        <source>Direct voltage</source>
        <translation>Gleichspannung</translation>
    </message>
    <message>
        <source>Watch the energy: what one crossing gives, the next takes back; it never passes q·U/2, and the proton drifts out along the gap.</source>
        <translation>Achten Sie auf die Energie: Was ein Spaltdurchgang gibt, nimmt der nächste wieder; sie übersteigt nie q·U/2, und das Proton driftet den Spalt entlang hinaus.</translation>
    </message>
    <message>
        <source>Relativity at a fixed frequency</source>
        <translation>Relativität bei fester Frequenz</translation>
    </message>
    <message>
        <source>Watch the highest energy: the heavier proton falls behind the generator and stops near 1.6 MeV.</source>
        <translation>Achten Sie auf die höchste Energie: Das schwerer werdende Proton bleibt hinter dem Generator zurück und kommt nicht über etwa 1,6 MeV.</translation>
    </message>
    <message>
        <source>The isochronous cure</source>
        <translation>Abhilfe: Isochronzyklotron</translation>
    </message>
    <message>
        <source>Watch the revolution frequency: a field growing with the radius keeps it at q·B/(2π·m).</source>
        <translation>Achten Sie auf die Umlauffrequenz: Ein mit dem Radius wachsendes Feld hält sie bei q·B/(2π·m).</translation>
    </message>
    <message>
        <source>The synchrocyclotron cure</source>
        <translation>Abhilfe: Synchrozyklotron</translation>
    </message>
    <message>
        <source>Watch the revolution frequency fall: the generator follows it down, and the proton leaves.</source>
        <translation>Achten Sie darauf, wie die Umlauffrequenz sinkt: Der Generator folgt ihr nach unten, und das Proton verlässt die Duanten.</translation>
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
        <translation>Folgt dem Teilchen</translation>
    </message>
    <message>
        <source>Sinusoidal</source>
        <translation>Sinusförmig</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Gleichspannung</translation>
    </message>
    <message>
        <source>Generator frequency in megahertz</source>
        <translation>Generatorfrequenz in Megahertz</translation>
    </message>
    <message>
        <source>Tune the frequency to the cyclotron frequency</source>
        <translation>Frequenz auf die Zyklotronfrequenz abstimmen</translation>
    </message>
    <message>
        <source>φ₀ [°]:</source>
        <translation>φ₀ [°]:</translation>
    </message>
    <message>
        <source>Starting phase in degrees</source>
        <translation>Anfangsphase in Grad</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Homogen</translation>
    </message>
    <message>
        <source>Isochronous: B grows with γ(r)</source>
        <translation>Isochron: B wächst mit γ(r)</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Synchrocyclotron: f follows the energy</source>
        <translation>Synchrozyklotron: f folgt der Energie</translation>
    </message>
    <message>
        <source>Generator phase at the last crossing:</source>
        <translation>Generatorphase beim letzten Spaltdurchgang:</translation>
    </message>
    <message>
        <source>Highest energy so far:</source>
        <translation>Höchste Energie bisher:</translation>
    </message>
    <message>
        <source>Revolution frequency:</source>
        <translation>Umlauffrequenz:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>This generator cannot fly in this apparatus: the particle would reach the speed of light or need too many steps.</source>
        <translation>Mit diesem Generator ist in diesem Aufbau keine Simulation möglich: Das Teilchen würde Lichtgeschwindigkeit erreichen oder zu viele Schritte brauchen.</translation>
    </message>
    <message>
        <source>The window&apos;s model flies: the field in the gap always speeds the particle up.</source>
        <translation>Simuliert wird das Modell des Hauptfensters: Das Feld im Spalt beschleunigt das Teilchen immer.</translation>
    </message>
    <message>
        <source>A real cyclotron flies: B = %1 T in the dees and the gap, d = %2 mm, R = %3 cm, for at most %4 µs.</source>
        <translation>Simuliert wird ein reales Zyklotron: B = %1 T in den Duanten und im Spalt, d = %2 mm, R = %3 cm, höchstens %4 µs lang.</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 MHz, q·B/(2π·m) = %2 MHz</source>
        <translation>%1 MHz, q·B/(2π·m) = %2 MHz</translation>
    </message>
    <message>
        <source>q·B/(2π·m) = %1 MHz</source>
        <translation>q·B/(2π·m) = %1 MHz</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>left the dees</source>
        <translation>hat die Duanten verlassen</translation>
    </message>
    <message>
        <source>still inside after %1 µs: out of step with the generator</source>
        <translation>nach %1 µs noch in den Duanten: nicht mehr in Phase mit dem Generator</translation>
    </message>
    <message>
        <source>Generator:</source>
        <translation>Generator:</translation>
    </message>
    <message>
        <source>f [MHz]:</source>
        <translation>f [MHz]:</translation>
    </message>
    <message>
        <source>Tune to q·B/(2π·m)</source>
        <translation>Auf q·B/(2π·m) abstimmen</translation>
    </message>
    <message>
        <source>Relativity</source>
        <translation>Relativität</translation>
    </message>
    <message>
        <source>Field profile:</source>
        <translation>Feldverlauf:</translation>
    </message>
    <message>
        <source>Frequency programme:</source>
        <translation>Frequenzprogramm:</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>still in the gap after %1 µs: it never reached a dee</source>
        <translation>nach %1 µs noch im Spalt: hat keinen Duanten erreicht</translation>
    </message>
    <message>
        <source>still inside the dees after %1 µs</source>
        <translation>nach %1 µs noch in den Duanten</translation>
    </message>
</context>
<context>
    <name>helixar::HelpWindow</name>
    <message>
        <source>%1 (on the picture)</source>
        <translation>%1 (auf dem Bild)</translation>
    </message>
    <message>
        <source>Helixar</source>
        <translation>Helixar</translation>
    </message>
    <message>
        <source>Helixar shows a proton in a cyclotron, seen from above: two hollow D-shaped electrodes, the dees (shaded grey), face each other across a narrow gap. A magnetic field B stands perpendicular to the picture, into it. A voltage U across the gap speeds the proton up at every crossing. The proton starts at rest in the middle of the gap; its path, drawn in blue, is a growing spiral until it leaves the dees and flies off straight.</source>
        <translation>Helixar zeigt ein Proton in einem Zyklotron, von oben gesehen: Zwei hohle, D-förmige Elektroden, die Duanten (grau schattiert), stehen sich, getrennt durch einen schmalen Spalt, gegenüber. Ein Magnetfeld B steht senkrecht zur Bildebene und zeigt in sie hinein. Eine Spannung U zwischen den Duanten beschleunigt das Proton bei jedem Durchgang durch den Spalt. Das Proton startet aus der Ruhe in der Mitte des Spalts; seine blau gezeichnete Bahn ist eine sich immer weiter öffnende Spirale, bis es die Duanten verlässt und geradlinig davonfliegt.</translation>
    </message>
    <message>
        <source>The eleven magenta arrows in the gap show the direction of the electric field that speeds the proton up: up while it is in the right half, down in the left half. The black scale along the middle of the gap is in centimetres. The readout beside the picture gives the proton&apos;s speed in millions of metres a second.</source>
        <translation>Die elf magentafarbenen Pfeile im Spalt zeigen die Richtung des elektrischen Feldes, das das Proton beschleunigt: nach oben, solange es sich in der rechten Hälfte befindet, nach unten in der linken. Die schwarze Skala längs der Spaltmitte hat eine Zentimeterteilung. Die Anzeige neben dem Bild gibt die Geschwindigkeit des Protons in Millionen Metern pro Sekunde an.</translation>
    </message>
    <message>
        <source>The physics</source>
        <translation>Die Physik</translation>
    </message>
    <message>
        <source>Inside a dee only the magnetic field acts. Its force q·v·B stands at right angles to the motion, so the proton keeps its speed and turns on a circle of radius r = m·v / (q·B). A half-turn takes T = π·m / (q·B), the same at every speed: this is why a cyclotron can drive its gap at one fixed frequency.</source>
        <translation>Im Inneren eines Duanten wirkt nur das Magnetfeld. Die Lorentzkraft q·v·B steht senkrecht zur Bewegung, daher behält das Proton den Betrag seiner Geschwindigkeit und bewegt sich auf einer Kreisbahn mit dem Radius r = m·v / (q·B). Ein halber Umlauf dauert T = π·m / (q·B), unabhängig von der Geschwindigkeit: Deshalb kann ein Zyklotron die Spannung am Spalt mit einer festen Frequenz umpolen.</translation>
    </message>
    <message>
        <source>In the gap only the electric field U/d acts. Every crossing adds the energy q·U, the first one, from the middle of the gap, half of it; so after n passages ½·m·v² = q·U·(n − ½). A faster proton turns on a wider circle, until the radius reaches the dees&apos; radius R and it leaves with about v = q·B·R / m. A stronger field gives tighter circles, more crossings and a faster proton: at 0.10 T it leaves after 8 passages at 2.68×10⁶ m/s, at 0.20 T after 32 at 5.48×10⁶ m/s.</source>
        <translation>Im Spalt wirkt nur das elektrische Feld U/d. Bei jedem Durchgang gewinnt das Proton die Energie q·U, beim ersten, der in der Spaltmitte beginnt, nur die Hälfte davon; nach n Durchgängen gilt also ½·m·v² = q·U·(n − ½). Ein schnelleres Proton läuft auf einem größeren Kreis, bis der Bahnradius den Radius R der Duanten erreicht und es die Duanten mit etwa v = q·B·R / m verlässt. Ein stärkeres Feld ergibt engere Kreise, mehr Durchgänge und ein schnelleres Proton: Bei 0,10 T tritt es nach 8 Durchgängen mit 2,68×10⁶ m/s aus, bei 0,20 T nach 32 mit 5,48×10⁶ m/s.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the picture.</source>
        <translation>Setzt das Proton frei und verfolgt es, bis es das Bild verlässt.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>Ends the run. RUN stays off until RESET.</source>
        <translation>Beendet die Simulation. START bleibt gesperrt, bis NEU gedrückt wird.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>Clears the picture and draws the apparatus afresh; turns RUN back on, also during a run, so that a second proton can be started.</source>
        <translation>Löscht das Bild und zeichnet die Apparatur neu; schaltet START wieder ein, auch während einer Simulation, sodass ein zweites Proton gestartet werden kann.</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>The slider sets the magnetic field from 0.10 to 0.20 T between runs.</source>
        <translation>Der Schieberegler stellt zwischen den Simulationen das Magnetfeld von 0,10 bis 0,20 T ein.</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SICHERN</translation>
    </message>
    <message>
        <source>Writes the picture to Helixar.jpeg (a Windows bitmap) in the folder Helixar was started from, now %1, replacing the last one.</source>
        <translation>Schreibt das Bild in die Datei Helixar.jpeg (eine Windows-Bitmap) im Ordner, aus dem Helixar gestartet wurde, zurzeit %1, und überschreibt die vorherige Datei.</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <source>The right mouse button on the picture opens its menu: the speeds, pause, step, saving as, this help and About. &quot;Save picture as&quot; offers a PNG or BMP file in your Pictures folder, now %1, and can add a caption with the apparatus and the run&apos;s result.</source>
        <translation>Ein Rechtsklick auf das Bild öffnet dessen Menü: Geschwindigkeiten, Pause, Einzelschritt, „Bild speichern unter“, diese Hilfe und „Über Helixar“. „Bild speichern unter“ schlägt eine PNG- oder BMP-Datei in Ihrem Ordner „Bilder“ vor, zurzeit %1, und kann eine Beschriftung mit der Apparatur und dem Ergebnis der Simulation hinzufügen.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Geschwindigkeiten</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Move between the controls.</source>
        <translation>Zwischen den Bedienelementen wechseln.</translation>
    </message>
    <message>
        <source>Press the focused button.</source>
        <translation>Die Schaltfläche mit dem Fokus betätigen.</translation>
    </message>
    <message>
        <source>Move the field slider when it has the focus.</source>
        <translation>Den Regler für das Magnetfeld verschieben, wenn er den Fokus hat.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu when it has the focus.</source>
        <translation>Das Menü des Bildes öffnen, wenn das Bild den Fokus hat.</translation>
    </message>
    <message>
        <source>Helixar Help</source>
        <translation>Helixar-Hilfe</translation>
    </message>
    <message>
        <source>Helixar %1</source>
        <translation>Helixar %1</translation>
    </message>
    <message>
        <source>A proton accelerated in a two-dee circular accelerator, for the classroom.</source>
        <translation>Ein Proton wird in einem Kreisbeschleuniger mit zwei Duanten beschleunigt – für den Unterricht.</translation>
    </message>
    <message>
        <source>Source: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Quelltext: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>Über Helixar</translation>
    </message>
    <message>
        <source>The motion is computed in time steps of 2×10⁻¹⁰ s. The apparatus: U = 5000 V, a gap of d = 4 cm, dees of radius R = 30 cm, B from 0.10 to 0.20 T. The window&apos;s proton has the designed q/m of 95 659 000 C/kg, about 0.14% below today&apos;s measured value; the model is classical, without relativity, which at these speeds would change the half-turn by less than 0.02%.</source>
        <translation>Die Bewegung wird in Zeitschritten von 2×10⁻¹⁰ s berechnet. Die Apparatur: U = 5000 V, ein Spalt von d = 4 cm, Duanten mit dem Radius R = 30 cm, B von 0,10 bis 0,20 T. Das Proton hat hier die fest vorgegebene spezifische Ladung q/m = 95 659 000 C/kg, etwa 0,14 % weniger als der heutige Messwert. Das Modell ist klassisch, also nicht relativistisch; relativistische Effekte würden die Dauer eines halben Umlaufs bei diesen Geschwindigkeiten um weniger als 0,02 % ändern.</translation>
    </message>
    <message>
        <source>Helixar is free software: you may share and change it under the GNU General Public License, version 3 or any later version (%1). It comes with no warranty.</source>
        <translation>Helixar ist freie Software: Sie dürfen es unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version (%1), weitergeben und verändern. Helixar wird ohne jede Gewährleistung bereitgestellt.</translation>
    </message>
    <message>
        <source>The licence: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Der Lizenztext: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>Das Labor</translation>
    </message>
    <message>
        <source>While the spiral grows the lab shows the gap passages, the kinetic energy, the orbit radius m·v/(q·B), the last half-turn beside π·m/(q·B), the cyclotron frequency q·B/(2π·m), the flight time and the speed. Beside the final energy stands q²·B²·R²/(2·m), the energy of an arc as wide as the dees: the particle leaves from its last arc, a little inside R, and so with less. Twice the voltage gives about half the passages, and where the last arc then lies decides the final energy.</source>
        <translation>Während die Spirale wächst, zeigt das Labor die Spaltdurchgänge, die kinetische Energie, den Bahnradius m·v/(q·B), den letzten halben Umlauf neben π·m/(q·B), die Zyklotronfrequenz q·B/(2π·m), die Flugzeit und die Geschwindigkeit. Neben der Endenergie steht q²·B²·R²/(2·m), die Energie eines Bogens so weit wie die Duanten: Das Teilchen verlässt sie von seinem letzten Bogen aus, etwas innerhalb von R, und damit mit weniger Energie. Doppelte Spannung ergibt etwa halb so viele Durchgänge, und wo dann der letzte Bogen liegt, entscheidet über die Endenergie.</translation>
    </message>
    <message>
        <source>The charts show the energy after each passage beside q·U·(n − ½), and the time of each half-turn beside π·m/(q·B). The last four runs stay behind the newest, each in a colour and marker of its own, with their numbers in a table, until &quot;Clear earlier runs&quot;. &quot;Export table…&quot; writes the passages as CSV, after lines starting with # that say what was flown; &quot;Export figure…&quot; writes the orbit and both charts as SVG or PNG.</source>
        <translation>Die Diagramme zeigen die Energie nach jedem Durchgang neben q·U·(n − ½) und die Dauer jedes halben Umlaufs neben π·m/(q·B). Die letzten vier Simulationen bleiben hinter der neuesten stehen, jede in eigener Farbe und mit eigenem Symbol, ihre Zahlen in einer Tabelle, bis „Frühere Simulationen löschen“. „Tabelle exportieren…“ schreibt die Durchgänge als CSV, nach Zeilen mit # am Anfang, die sagen, was simuliert wurde; „Abbildung exportieren…“ schreibt die Bahn und beide Diagramme als SVG oder PNG.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right moves the proton on to its next gap crossing and pauses it there, whichever control but the slider has the focus. The picture&apos;s upper left corner shows the pause and a slower speed. The speed chosen last holds at the next start.</source>
        <translation>Eine Pause hält das Proton und das Bild an. Während einer Simulation bringt die Pfeiltaste rechts das Proton bis zum nächsten Spaltdurchgang und hält es dort an, gleich welches Bedienelement außer dem Regler den Fokus hat. Oben links im Bild werden die Pause und eine verringerte Geschwindigkeit angezeigt. Die zuletzt gewählte Geschwindigkeit gilt auch beim nächsten Start.</translation>
    </message>
    <message>
        <source>Raise or lower the field by 0.01 T when the slider has the focus.</source>
        <translation>Das Feld um 0,01 T erhöhen oder senken, wenn der Regler den Fokus hat.</translation>
    </message>
    <message>
        <source>Raise or lower the field by ten steps, 0.10 T, when the slider has the focus.</source>
        <translation>Das Feld um zehn Stufen, 0,10 T, erhöhen oder senken, wenn der Regler den Fokus hat.</translation>
    </message>
    <message>
        <source>Set the field to 0.10 T or 0.20 T when the slider has the focus.</source>
        <translation>Das Feld auf 0,10 T oder 0,20 T stellen, wenn der Regler den Fokus hat.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabetaste</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Pfeil links, Pfeil rechts</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Pfeil hoch, Pfeil runter</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Bild auf, Bild ab</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menütaste, Umschalt+F10</translation>
    </message>
    <message>
        <source>The lab (the key L, or &quot;Lab…&quot; in the picture&apos;s menu) opens beside the picture for the questions a class asks: twice the voltage? a deuteron? an alpha particle? Between runs it chooses the particle, the dee voltage U, and the field B (the slider&apos;s or its own), the gap d and the dees&apos; radius R; while the lab sets the field, the slider is off. &quot;Proton (the window&apos;s)&quot; is the window&apos;s own proton, with the designed q/m; the other particles have CODATA 2018&apos;s values. L again, or &quot;Close the lab&quot;, gives the window back as it was.</source>
        <translation>Das Labor (die Taste L oder „Labor…“ im Menü des Bildes) öffnet sich neben dem Bild für die Fragen, die eine Klasse stellt: doppelte Spannung? ein Deuteron? ein Alphateilchen? Zwischen den Simulationen wählt es das Teilchen, die Beschleunigungsspannung U sowie das Feld B (das des Schiebereglers oder ein eigenes), den Spalt d und den Duantenradius R; solange das Labor das Feld setzt, ruht der Schieberegler. „Proton (wie im Hauptfenster)“ ist das Proton des Programms mit seinem festgelegten q/m; die anderen Teilchen haben die Werte von CODATA 2018. Noch einmal L oder „Labor schließen“ gibt das Fenster so zurück, wie es war.</translation>
    </message>
    <message>
        <source>In a real cyclotron the energy at the dees&apos; edge takes the field there, B(R): B in the uniform field, B·γ(R) in the isochronous one. Flown with relativity, it is √((q·B(R)·R·c)² + (m·c²)²) − m·c², the kinetic energy of the momentum q·B(R)·R, which lies below q²·B(R)²·R²/(2·m).</source>
        <translation>In einem realen Zyklotron nimmt die Energie am Rand der Duanten das Feld dort, B(R): B im homogenen Feld, B·γ(R) im isochronen. Relativistisch gerechnet ist sie √((q·B(R)·R·c)² + (m·c²)²) − m·c², die kinetische Energie zum Impuls q·B(R)·R, die unter q²·B(R)²·R²/(2·m) liegt.</translation>
    </message>
</context>
<context>
    <name>helixar::LabEntry</name>
    <message>
        <source>Lab…</source>
        <translation>Labor…</translation>
    </message>
</context>
<context>
    <name>helixar::LabWindow</name>
    <message>
        <source>“%1” is not a whole number of volts.</source>
        <translation>„%1“ ist kein ganzzahliger Wert in Volt.</translation>
    </message>
    <message>
        <source>%1 V lies outside %2 to %3 V.</source>
        <translation>%1 V liegt außerhalb des Bereichs von %2 bis %3 V.</translation>
    </message>
    <message>
        <source>The voltage stays %1 V.</source>
        <translation>Die Spannung bleibt %1 V.</translation>
    </message>
    <message>
        <source>Proton (the window&apos;s)</source>
        <translation>Proton (wie im Hauptfenster)</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Proton</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Deuteron</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Alphateilchen</translation>
    </message>
    <message>
        <source>At %1 V the run would take more steps than a run may.</source>
        <translation>Bei %1 V bräuchte die Simulation mehr Schritte, als erlaubt sind.</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>Mit dieser Apparatur ist keine Simulation möglich.</translation>
    </message>
    <message>
        <source>Helixar lab</source>
        <translation>Helixar-Labor</translation>
    </message>
    <message>
        <source>Particle</source>
        <translation>Teilchen</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Dee voltage U:</source>
        <translation>Beschleunigungsspannung U:</translation>
    </message>
    <message>
        <source>Dee voltage U</source>
        <translation>Beschleunigungsspannung U</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>Die Simulation</translation>
    </message>
    <message>
        <source>Clear earlier runs</source>
        <translation>Frühere Simulationen löschen</translation>
    </message>
    <message>
        <source>Export table…</source>
        <translation>Tabelle exportieren…</translation>
    </message>
    <message>
        <source>Export figure…</source>
        <translation>Abbildung exportieren…</translation>
    </message>
    <message>
        <source>Energy after each gap passage</source>
        <translation>Energie nach jedem Spaltdurchgang</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>Dauer jedes halben Umlaufs</translation>
    </message>
    <message>
        <source>Gap passages</source>
        <translation>Spaltdurchgänge</translation>
    </message>
    <message>
        <source>Kinetic energy</source>
        <translation>Kinetische Energie</translation>
    </message>
    <message>
        <source>Orbit radius</source>
        <translation>Bahnradius</translation>
    </message>
    <message>
        <source>Last half-turn</source>
        <translation>Letzter halber Umlauf</translation>
    </message>
    <message>
        <source>Cyclotron frequency</source>
        <translation>Zyklotronfrequenz</translation>
    </message>
    <message>
        <source>Flight time</source>
        <translation>Flugzeit</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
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
        <translation>%1:</translation>
    </message>
    <message>
        <source>– (ideal %1 ns)</source>
        <translation>– (ideal %1 ns)</translation>
    </message>
    <message>
        <source>%1 ns (ideal %2 ns)</source>
        <translation>%1 ns (ideal %2 ns)</translation>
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
        <translation>Die Auswahl wird erst nach dem Ende der Simulation übernommen.</translation>
    </message>
    <message>
        <source>Export the figure</source>
        <translation>Abbildung exportieren</translation>
    </message>
    <message>
        <source>SVG figure (*.svg)</source>
        <translation>SVG-Abbildung (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Export the passage table</source>
        <translation>Tabelle der Spaltdurchgänge exportieren</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.

%2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.

%2</translation>
    </message>
    <message>
        <source>At %1 V the %2 would start outside the dees at the weakest field; at most %3 V.</source>
        <translation>Bei %1 V würde das %2 beim schwächsten Feld außerhalb der Duanten starten; zulässig sind höchstens %3 V.</translation>
    </message>
    <message>
        <source>No earlier runs</source>
        <translation>Keine früheren Simulationen</translation>
    </message>
    <message>
        <source>Earlier runs: %1</source>
        <translation>Frühere Simulationen: %1</translation>
    </message>
    <message>
        <source>At the dees&apos; edge</source>
        <translation>Am Rand der Duanten</translation>
    </message>
    <message>
        <source>The window&apos;s proton flies with the charge-to-mass ratio of the design, 95 659 000 C/kg; the other particles with CODATA 2018&apos;s values.</source>
        <translation>Das Proton wie im Hauptfenster fliegt mit der spezifischen Ladung des Programms, 95 659 000 C/kg, die anderen Teilchen mit den Werten von CODATA 2018.</translation>
    </message>
    <message>
        <source>It left from its last arc at r = %1 cm, inside R = %2 cm, so with less energy.</source>
        <translation>Es verließ die Duanten von seinem letzten Bogen mit r = %1 cm aus, innerhalb von R = %2 cm, also mit weniger Energie.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 passages, %3, %4, %5</source>
        <translation>
            <numerusform>%1: %2 Spaltdurchgang, %3, %4, %5</numerusform>
            <numerusform>%1: %2 Spaltdurchgänge, %3, %4, %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Earlier runs</source>
        <translation>Frühere Simulationen</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>This run flies %1 V; the %2 V entered is taken when it has ended.</source>
        <translation>Diese Simulation läuft mit %1 V; die eingegebenen %2 V gelten, sobald sie beendet ist.</translation>
    </message>
    <message>
        <source>Close the lab</source>
        <translation>Labor schließen</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>Scroll the pages left</source>
        <translation>Seiten nach links blättern</translation>
    </message>
    <message>
        <source>Scroll the pages right</source>
        <translation>Seiten nach rechts blättern</translation>
    </message>
    <message>
        <source>%1: 1 passage, %2, %3, %4</source>
        <translation>%1: 1 Spaltdurchgang, %2, %3, %4</translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees of this apparatus.</source>
        <translation>Bei %1 V würde das Teilchen außerhalb der Duanten dieses Aufbaus starten.</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster.</source>
        <translation>Das Teilchen würde die Duanten mit Lichtgeschwindigkeit oder schneller verlassen.</translation>
    </message>
    <message>
        <source>Phase and voltage</source>
        <translation>Phase und Spannung</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>Phase des Generators bei jedem Spaltdurchgang</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>Generatorspannung U(t)</translation>
    </message>
    <message>
        <source>Lab closed</source>
        <translation>Labor geschlossen</translation>
    </message>
</context>
<context>
    <name>helixar::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>helixar::PaceMenu</name>
    <message>
        <source>%1 µs of flight a second</source>
        <translation>%1 µs Flugzeit pro Sekunde</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Volle Geschwindigkeit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step to the next gap crossing</source>
        <translation>Schritt bis zum nächsten Spaltdurchgang</translation>
    </message>
    <message>
        <source>Stepping to the next gap crossing</source>
        <translation>Weiter bis zum nächsten Spaltdurchgang</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>%1 microseconds of flight a second</source>
        <translation>%1 Mikrosekunden Flugzeit pro Sekunde</translation>
    </message>
    <message>
        <source>1 microsecond of flight a second</source>
        <translation>1 Mikrosekunde Flugzeit pro Sekunde</translation>
    </message>
</context>
<context>
    <name>helixar::PictureCommands</name>
    <message>
        <source>Save picture as…</source>
        <translation>Bild speichern unter…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>Über Helixar</translation>
    </message>
</context>
<context>
    <name>helixar::SaveAs</name>
    <message>
        <source>Proton</source>
        <translation>Proton</translation>
    </message>
    <message>
        <source>Proton (CODATA 2018)</source>
        <translation>Proton (CODATA 2018)</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Deuteron</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Alphateilchen</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 Spaltdurchgang</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>%1 Spaltdurchgang</numerusform>
            <numerusform>%1 Spaltdurchgänge</numerusform>
        </translation>
    </message>
    <message>
        <source>No run on this picture yet</source>
        <translation>Noch keine Simulation auf diesem Bild</translation>
    </message>
    <message>
        <source>%1, final speed %2</source>
        <translation>%1, Endgeschwindigkeit %2</translation>
    </message>
    <message>
        <source>Run in progress: %1 so far, speed %2</source>
        <translation>Simulation läuft: bisher %1, Geschwindigkeit %2</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Windows bitmap (*.bmp)</source>
        <translation>Windows-Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>Add a caption with the apparatus and the run&apos;s result</source>
        <translation>Eine Beschriftung mit der Apparatur und dem Ergebnis der Simulation hinzufügen</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>In %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>helixar::ZoomMenu</name>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tatsächliche Größe</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
</context>
</TS>
