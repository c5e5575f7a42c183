<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Captions</name>
    <message>
        <source>V = %1E06 m / s</source>
        <translation>V = %1E06 m / s</translation>
    </message>
    <message>
        <source>ACCELERATION OF A PROTON</source>
        <translation>PRZYSPIESZANIE PROTONU</translation>
    </message>
    <message>
        <source>ACCELERATION OF A DEUTERON</source>
        <translation>PRZYSPIESZANIE DEUTERONU</translation>
    </message>
    <message>
        <source>ACCELERATION OF AN ALPHA PARTICLE</source>
        <translation>PRZYSPIESZANIE CZĄSTKI ALFA</translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>d (DEES) = %1 cm</source>
        <translation>d (DUANTY) = %1 cm</translation>
    </message>
    <message>
        <source>Radius: %1 cm</source>
        <translation>Promień: %1 cm</translation>
    </message>
    <message numerus="yes">
        <source>U = %1 volts</source>
        <translation>
            <numerusform>U, napięcie między duantami: %1 wolt</numerusform>
            <numerusform>U, napięcie między duantami: %1 wolty</numerusform>
            <numerusform>U, napięcie między duantami: %1 woltów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 centimetres</source>
        <translation>
            <numerusform>d, szerokość szczeliny między duantami: %1 centymetr</numerusform>
            <numerusform>d, szerokość szczeliny między duantami: %1 centymetry</numerusform>
            <numerusform>d, szerokość szczeliny między duantami: %1 centymetrów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Radius: %1 centimetres</source>
        <translation>
            <numerusform>Promień: %1 centymetr</numerusform>
            <numerusform>Promień: %1 centymetry</numerusform>
            <numerusform>Promień: %1 centymetrów</numerusform>
        </translation>
    </message>
    <message>
        <source>d (DEES) = %1 mm</source>
        <translation>d (DUANTY) = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 millimetres</source>
        <translation>
            <numerusform>d, szerokość szczeliny między duantami: %1 milimetr</numerusform>
            <numerusform>d, szerokość szczeliny między duantami: %1 milimetry</numerusform>
            <numerusform>d, szerokość szczeliny między duantami: %1 milimetrów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Orbit in the apparatus</source>
        <translation>Tor cząstki w cyklotronie</translation>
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
        <translation>Energia po każdym przejściu przez szczelinę</translation>
    </message>
    <message>
        <source>gap passage n</source>
        <translation>numer przejścia n</translation>
    </message>
    <message>
        <source>kinetic energy (keV)</source>
        <translation>energia kinetyczna (keV)</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>symulacja</translation>
    </message>
    <message>
        <source>ideal q·U·(n − ½)</source>
        <translation>teoretycznie q·U·(n − ½)</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>Czas każdego półobiegu</translation>
    </message>
    <message>
        <source>half-turn</source>
        <translation>półobieg</translation>
    </message>
    <message>
        <source>time (ns)</source>
        <translation>czas (ns)</translation>
    </message>
    <message>
        <source>no complete half-turn</source>
        <translation>brak pełnego półobiegu</translation>
    </message>
    <message>
        <source>ideal π·m/(q·B) = %1 ns</source>
        <translation>teoretycznie π·m/(q·B) = %1 ns</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>Faza generatora przy każdym przejściu</translation>
    </message>
    <message>
        <source>phase (degrees)</source>
        <translation>faza (stopnie)</translation>
    </message>
    <message>
        <source>no crossing of the gap&apos;s middle</source>
        <translation>brak przejścia przez środek szczeliny</translation>
    </message>
    <message>
        <source>accelerating peak, 0°</source>
        <translation>maksimum przyspieszające, 0°</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>Napięcie generatora U(t)</translation>
    </message>
    <message>
        <source>flight time (µs)</source>
        <translation>czas lotu (µs)</translation>
    </message>
    <message>
        <source>U (kV)</source>
        <translation>U (kV)</translation>
    </message>
    <message>
        <source>crossing of the gap&apos;s middle</source>
        <translation>przejście przez środek szczeliny</translation>
    </message>
</context>
<context>
    <name>FieldSlider</name>
    <message>
        <source>%1 tesla</source>
        <translation>%1 tesli</translation>
    </message>
</context>
<context>
    <name>GeneratorHelp</name>
    <message>
        <source>The generator, the phase and the cures</source>
        <translation>Generator, faza i lekarstwa</translation>
    </message>
    <message>
        <source>The lab chooses the generator that drives the gap. &quot;Follows the particle&quot; is the window&apos;s own: the field in the gap always points the way that speeds the particle up, like an ideal switch. &quot;Sinusoidal&quot; gives U(t) = U·cos(2π·f·t + φ₀), t the flight time since the release; &quot;Direct&quot; keeps U constant. With either, or with relativity, a field profile or a frequency programme, a real cyclotron flies: the field B fills the dees and the gap, the particle moves under both fields in the gap, and the run ends when it leaves or at a time limit.</source>
        <translation>Laboratorium wybiera generator zasilający szczelinę. „Podąża za cząstką” to generator okna: pole w szczelinie zawsze wskazuje tak, by przyspieszać cząstkę, jak idealny przełącznik. „Sinusoidalny” daje U(t) = U·cos(2π·f·t + φ₀), t to czas lotu od startu; „Stały” utrzymuje stałe U. Z którymkolwiek z nich, albo z relatywistyką, profilem pola lub programem częstotliwości, leci prawdziwy cyklotron: pole B wypełnia duanty i szczelinę, cząstka porusza się w szczelinie pod działaniem obu pól, a symulacja kończy się, gdy cząstka wyleci, albo po upływie limitu czasu.</translation>
    </message>
    <message>
        <source>The phase of a crossing is the generator&apos;s phase as the particle crosses the middle of the gap, from the accelerating peak: at 0° it gains the whole q·U, at 90° nothing, beyond that it loses. It stays in step when f is the revolution frequency f = q·B / (2π·m), which the Tune button sets. Out of tune by δ = f / f₀ − 1, the phase moves by about 180°·δ at every crossing: the energy rises to a highest value and falls back. Under a direct voltage, what one crossing gives the next takes back, so the energy never passes q·U / 2.</source>
        <translation>Faza przejścia to faza generatora w chwili, gdy cząstka przecina środek szczeliny, liczona od maksimum przyspieszającego: przy 0° zyskuje całe q·U, przy 90° nic, dalej traci. Pozostaje w takt, gdy f jest częstotliwością obiegu f = q·B / (2π·m), którą ustawia przycisk dostrajania. Przy rozstrojeniu δ = f / f₀ − 1 faza przesuwa się przy każdym przejściu o około 180°·δ: energia rośnie do największej wartości i spada z powrotem. Przy napięciu stałym następne przejście odbiera to, co dało poprzednie, więc energia nigdy nie przekracza q·U / 2.</translation>
    </message>
    <message>
        <source>With relativity the momentum γ·m·v obeys the force, with γ = 1 / √(1 − v² / c²), and the kinetic energy is (γ − 1)·m·c². The half-turn grows to γ·π·m / (q·B), so at a fixed frequency the particle falls behind the generator. Its highest energy is about √(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ the phase after the first crossing: near 1.6 MeV for a proton at 1 T and 5 kV.</source>
        <translation>W relatywistyce sile podlega pęd γ·m·v, gdzie γ = 1 / √(1 − v² / c²), a energia kinetyczna wynosi (γ − 1)·m·c². Półobrót trwa γ·π·m / (q·B), więc przy stałej częstotliwości cząstka zostaje w tyle za generatorem. Jej najwyższa energia to około √(2·q·U·m·c²·(1 − sin φ₁) / π), gdzie φ₁ to faza po pierwszym przejściu: blisko 1,6 MeV dla protonu przy 1 T i 5 kV.</translation>
    </message>
    <message>
        <source>Real machines cure it in two ways. An isochronous cyclotron lets the field grow with the radius, B(r) = B·γ(r), so that the half-turn stays π·m / (q·B) at every energy. A synchrocyclotron lowers its frequency as the particle gains energy, f = q·B / (2π·γ·m). Either way the proton leaves the dees with the energy of the momentum q·B·R.</source>
        <translation>Prawdziwe maszyny radzą sobie z tym na dwa sposoby. Cyklotron izochroniczny pozwala polu rosnąć z promieniem, B(r) = B·γ(r), tak że półobrót trwa π·m / (q·B) przy każdej energii. Synchrocyklotron obniża częstotliwość w miarę, jak cząstka zyskuje energię, f = q·B / (2π·γ·m). Tak czy inaczej proton opuszcza duanty z energią odpowiadającą pędowi q·B·R.</translation>
    </message>
    <message>
        <source>The presets set the particle, the voltage, the apparatus and the generator for one lesson each and say in one line what to watch. The lab says which apparatus flies, and the window&apos;s captions show its field, gap and radius; a dee radius above 30 cm is drawn smaller, to fit the picture.</source>
        <translation>Ustawienia gotowe ustalają cząstkę, napięcie, urządzenie i generator, każde na jedną lekcję, i mówią w jednym wierszu, na co patrzeć. Laboratorium podaje, jakie urządzenie leci, a podpisy okna pokazują jego pole, szczelinę i promień; promień duantów powyżej 30 cm jest rysowany w pomniejszeniu, by zmieścił się na obrazie.</translation>
    </message>
    <message>
        <source>phi</source>
        <translation>fi</translation>
    </message>
    <message>
        <source>gamma</source>
        <translation>gamma</translation>
    </message>
    <message>
        <source>delta</source>
        <translation>delta</translation>
    </message>
</context>
<context>
    <name>LabSpeech</name>
    <message>
        <source>The window&apos;s proton</source>
        <translation>Proton z okna głównego</translation>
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
        <translation>Cząstka alfa</translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, left at %5 million metres per second</source>
        <translation>%1, napięcie w woltach: %2; %3, energia %4 kiloelektronowolta, prędkość wylotu %5 miliona metrów na sekundę</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 przejście przez szczelinę</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>%1 przejście przez szczelinę</numerusform>
            <numerusform>%1 przejścia przez szczelinę</numerusform>
            <numerusform>%1 przejść przez szczelinę</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy after each gap passage: no passage yet</source>
        <translation>Energia po każdym przejściu przez szczelinę: jeszcze brak przejść</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts below the ideal line at every passage</source>
        <translation>przy każdym przejściu o %1 kiloelektronowolta poniżej prostej idealnej</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts below the ideal line</source>
        <translation>od %1 do %2 kiloelektronowolta poniżej prostej idealnej</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts above the ideal line at every passage</source>
        <translation>przy każdym przejściu o %1 kiloelektronowolta powyżej prostej idealnej</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts above the ideal line</source>
        <translation>od %1 do %2 kiloelektronowolta powyżej prostej idealnej</translation>
    </message>
    <message>
        <source>within %1 kiloelectronvolts of the ideal line at every passage</source>
        <translation>przy każdym przejściu najwyżej %1 kiloelektronowolta od prostej idealnej</translation>
    </message>
    <message>
        <source>Energy after each gap passage: %1, from %2 to %3 kiloelectronvolts, %4</source>
        <translation>Energia po każdym przejściu przez szczelinę: %1, od %2 do %3 kiloelektronowolta, %4</translation>
    </message>
    <message>
        <source>1 passage</source>
        <translation>1 przejście</translation>
    </message>
    <message numerus="yes">
        <source>%1 passages</source>
        <translation>
            <numerusform>%1 przejście</numerusform>
            <numerusform>%1 przejścia</numerusform>
            <numerusform>%1 przejść</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: no whole half-turn yet; the ideal is %1 nanoseconds</source>
        <translation>Czas każdego półobiegu: jeszcze brak pełnego półobiegu; czas idealny to %1 nanosekundy</translation>
    </message>
    <message>
        <source>1 half-turn</source>
        <translation>1 półobieg</translation>
    </message>
    <message numerus="yes">
        <source>%1 half-turns</source>
        <translation>
            <numerusform>%1 półobieg</numerusform>
            <numerusform>%1 półobiegi</numerusform>
            <numerusform>%1 półobiegów</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: %1 of %2 nanoseconds; the ideal is %3 nanoseconds</source>
        <translation>Czas każdego półobiegu: %1, każdy po %2 nanosekundy; czas idealny to %3 nanosekundy</translation>
    </message>
    <message>
        <source>Time of each half-turn: %1, from %2 to %3 nanoseconds, the last %4; the ideal is %5 nanoseconds</source>
        <translation>Czas każdego półobiegu: %1, od %2 do %3 nanosekundy, ostatni %4; czas idealny to %5 nanosekundy</translation>
    </message>
    <message>
        <source>Figure exported to %1</source>
        <translation>Rysunek wyeksportowano do %1</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabelę wyeksportowano do %1</translation>
    </message>
    <message numerus="yes">
        <source>Dee voltage: %1 volts</source>
        <translation>
            <numerusform>Napięcie między duantami: %1 wolt</numerusform>
            <numerusform>Napięcie między duantami: %1 wolty</numerusform>
            <numerusform>Napięcie między duantami: %1 woltów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, at %5 million metres per second</source>
        <translation>%1, napięcie w woltach: %2; %3, energia %4 kiloelektronowolta, prędkość %5 miliona metrów na sekundę</translation>
    </message>
    <message>
        <source>Generator phase at each passage: no crossing of the gap&apos;s middle yet</source>
        <translation>Faza generatora przy każdym przejściu: jeszcze brak przejścia przez środek szczeliny</translation>
    </message>
    <message>
        <source>Generator phase at each passage: %1, from %2 to %3 degrees, the last %4 degrees; 0 degrees is the accelerating peak</source>
        <translation>Faza generatora przy każdym przejściu: %1, w stopniach od %2 do %3, ostatnio %4; 0 stopni to maksimum przyspieszające</translation>
    </message>
    <message>
        <source>1 crossing</source>
        <translation>1 przejście</translation>
    </message>
    <message numerus="yes">
        <source>%1 crossings</source>
        <translation>
            <numerusform>%1 przejście</numerusform>
            <numerusform>%1 przejścia</numerusform>
            <numerusform>%1 przejść</numerusform>
        </translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: no crossing yet</source>
        <translation>Napięcie generatora, czas w mikrosekundach: %1, amplituda w kilowoltach: %2; jeszcze brak przejścia</translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: %3, meeting %4 to %5 kilovolts along the particle&apos;s way, the last %6 kilovolts</source>
        <translation>Napięcie generatora, czas w mikrosekundach: %1, amplituda w kilowoltach: %2; %3, napięcie w kierunku ruchu cząstki w kilowoltach od %4 do %5, ostatnio %6</translation>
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
        <translation>Nie udało się utworzyć rysunku.</translation>
    </message>
    <message>
        <source>proton (the window&apos;s)</source>
        <translation>proton (jak w oknie głównym)</translation>
    </message>
    <message>
        <source>proton</source>
        <translation>proton</translation>
    </message>
    <message>
        <source>deuteron</source>
        <translation>deuteron</translation>
    </message>
    <message>
        <source>alpha particle</source>
        <translation>cząstka alfa</translation>
    </message>
    <message>
        <source>%1, %2 T, %3 kV</source>
        <translation>%1, %2 T, %3 kV</translation>
    </message>
    <message>
        <source>passage,energy (keV),ideal energy (keV),half-turn (ns),ideal half-turn (ns)</source>
        <translation>przejście,energia (keV),energia teoretyczna (keV),półobieg (ns),półobieg teoretyczny (ns)</translation>
    </message>
    <message>
        <source>Helixar: orbit, energy after each gap passage, time of each half-turn</source>
        <translation>Helixar: tor, energia po każdym przejściu przez szczelinę, czas każdego półobiegu</translation>
    </message>
    <message>
        <source># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 gap passages, final energy %7 keV, cyclotron frequency %8 MHz, flight time %9 ns</source>
        <translation># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: przejścia przez szczelinę: %6, energia końcowa %7 keV, częstotliwość cyklotronowa %8 MHz, czas lotu %9 ns</translation>
    </message>
    <message>
        <source># Helixar lab: the run below</source>
        <translation># Laboratorium Helixar: symulacja z tabeli</translation>
    </message>
    <message>
        <source># earlier runs kept, the newest first:</source>
        <translation># wcześniejsze symulacje, od najnowszej:</translation>
    </message>
    <message>
        <source>#   its generator, as helixar-orbit&apos;s options: %1</source>
        <translation>#   jej generator jako opcje helixar-orbit: %1</translation>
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
        <translation>, nagłówek</translation>
    </message>
</context>
<context>
    <name>SpokenFormulas</name>
    <message>
        <source>coulomb per kilogram</source>
        <translation>kulomba na kilogram</translation>
    </message>
    <message>
        <source>metre per second</source>
        <translation>metr na sekundę</translation>
    </message>
    <message>
        <source>microsecond</source>
        <translation>mikrosekunda</translation>
    </message>
    <message>
        <source>nanosecond</source>
        <translation>nanosekunda</translation>
    </message>
    <message>
        <source>kiloelectronvolt</source>
        <translation>kiloelektronowolt</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>megaherców</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centymetr</translation>
    </message>
    <message>
        <source>kilovolt</source>
        <translation>kilowolt</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>wolt</translation>
    </message>
    <message>
        <source>tesla</source>
        <translation>tesli</translation>
    </message>
    <message>
        <source>second</source>
        <translation>sekunda</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metr</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>do kwadratu</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>do sześcianu</translation>
    </message>
    <message>
        <source>to the %1</source>
        <translation>do potęgi %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>times</source>
        <translation>razy</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>jedna druga</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>równa się</translation>
    </message>
    <message>
        <source>is about</source>
        <translation>w przybliżeniu równa się</translation>
    </message>
    <message>
        <source>over</source>
        <translation>przez</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>w jednostkach: %1</translation>
    </message>
    <message>
        <source>megaelectronvolt</source>
        <translation>megaelektronowolt</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>pierwiastek z</translation>
    </message>
    <message>
        <source>nought</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>one</source>
        <translation>jeden</translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>kulomba na kilogram</numerusform>
            <numerusform>kulomba na kilogram</numerusform>
            <numerusform>kulomba na kilogram</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>metra na sekundę</numerusform>
            <numerusform>metra na sekundę</numerusform>
            <numerusform>metra na sekundę</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>microseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>mikrosekundy</numerusform>
            <numerusform>mikrosekundy</numerusform>
            <numerusform>mikrosekundy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>nanosekundy</numerusform>
            <numerusform>nanosekundy</numerusform>
            <numerusform>nanosekundy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>megaelektronowolta</numerusform>
            <numerusform>megaelektronowolta</numerusform>
            <numerusform>megaelektronowolta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>kiloelektronowolta</numerusform>
            <numerusform>kiloelektronowolta</numerusform>
            <numerusform>kiloelektronowolta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>megaherca</numerusform>
            <numerusform>megaherca</numerusform>
            <numerusform>megaherca</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>centimetres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>centymetra</numerusform>
            <numerusform>centymetra</numerusform>
            <numerusform>centymetra</numerusform>
        </translation>
    </message>
    <message>
        <source>millimetre</source>
        <translation>milimetr</translation>
    </message>
    <message numerus="yes">
        <source>millimetres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>milimetra</numerusform>
            <numerusform>milimetra</numerusform>
            <numerusform>milimetra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilovolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>kilowolta</numerusform>
            <numerusform>kilowolta</numerusform>
            <numerusform>kilowolta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>volts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>wolta</numerusform>
            <numerusform>wolta</numerusform>
            <numerusform>wolta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tesla</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>tesli</numerusform>
            <numerusform>tesli</numerusform>
            <numerusform>tesli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>sekundy</numerusform>
            <numerusform>sekundy</numerusform>
            <numerusform>sekundy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>metra</numerusform>
            <numerusform>metra</numerusform>
            <numerusform>metra</numerusform>
        </translation>
    </message>
    <message>
        <source>degree</source>
        <translation>stopień</translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>stopnia</numerusform>
            <numerusform>stopnia</numerusform>
            <numerusform>stopnia</numerusform>
        </translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>znak plus</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>znak minus</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>znak równości</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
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
        <translation> plus </translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>kulomb na kilogram</numerusform>
            <numerusform>kulomby na kilogram</numerusform>
            <numerusform>kulombów na kilogram</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>metr na sekundę</numerusform>
            <numerusform>metry na sekundę</numerusform>
            <numerusform>metrów na sekundę</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>microseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>mikrosekunda</numerusform>
            <numerusform>mikrosekundy</numerusform>
            <numerusform>mikrosekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>nanosekunda</numerusform>
            <numerusform>nanosekundy</numerusform>
            <numerusform>nanosekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>megaelektronowolt</numerusform>
            <numerusform>megaelektronowolty</numerusform>
            <numerusform>megaelektronowoltów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>kiloelektronowolt</numerusform>
            <numerusform>kiloelektronowolty</numerusform>
            <numerusform>kiloelektronowoltów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>megaherc</numerusform>
            <numerusform>megaherce</numerusform>
            <numerusform>megaherców</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>centimetres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>centymetr</numerusform>
            <numerusform>centymetry</numerusform>
            <numerusform>centymetrów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>millimetres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>milimetr</numerusform>
            <numerusform>milimetry</numerusform>
            <numerusform>milimetrów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilovolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>kilowolt</numerusform>
            <numerusform>kilowolty</numerusform>
            <numerusform>kilowoltów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>volts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>wolt</numerusform>
            <numerusform>wolty</numerusform>
            <numerusform>woltów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tesla</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>tesla</numerusform>
            <numerusform>tesle</numerusform>
            <numerusform>tesli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>sekunda</numerusform>
            <numerusform>sekundy</numerusform>
            <numerusform>sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>metr</numerusform>
            <numerusform>metry</numerusform>
            <numerusform>metrów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>stopień</numerusform>
            <numerusform>stopnie</numerusform>
            <numerusform>stopni</numerusform>
        </translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Strzałka w górę</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Strzałka w dół</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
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
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Wznowiono</translation>
    </message>
    <message>
        <source>Speed and pause menu</source>
        <translation>Menu tempa i pauzy</translation>
    </message>
    <message>
        <source>%1 million metres per second</source>
        <translation>%1 miliona metrów na sekundę</translation>
    </message>
    <message>
        <source>Running, B %1</source>
        <translation>Symulacja trwa, B %1</translation>
    </message>
    <message>
        <source>Run stopped</source>
        <translation>Symulacja zatrzymana</translation>
    </message>
    <message>
        <source>Run ended</source>
        <translation>Symulacja zakończona</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Picture cleared</source>
        <translation>Obraz wyczyszczony</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Obraz zapisano w %1</translation>
    </message>
    <message>
        <source>Gap passages: %1, %2</source>
        <translation>Przejścia przez szczelinę: %1, %2</translation>
    </message>
    <message>
        <source>Reset starts a new run</source>
        <translation>Zeruj przygotowuje nową symulację</translation>
    </message>
    <message>
        <source>Crossing %1: %2</source>
        <translation>Przejście %1: %2</translation>
    </message>
    <message>
        <source>Picture cleared, the Run button is on again</source>
        <translation>Obraz wyczyszczony, przycisk Start znów jest aktywny</translation>
    </message>
    <message>
        <source>No run is under way; the Run button stays off until Reset</source>
        <translation>Żadna symulacja nie trwa; przycisk Start pozostaje nieaktywny aż do naciśnięcia Zeruj</translation>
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
        <translation>„%1” nie jest liczbą tesli o co najwyżej dwóch miejscach po przecinku.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of millimetres.</source>
        <translation>„%1” nie jest całkowitą liczbą milimetrów.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of centimetres.</source>
        <translation>„%1” nie jest całkowitą liczbą centymetrów.</translation>
    </message>
    <message>
        <source>%1 %2 lies outside %3 to %4 %2.</source>
        <translation>%1 %2 wykracza poza zakres od %3 do %4 %2.</translation>
    </message>
    <message>
        <source>The field stays %1 T.</source>
        <translation>Pole pozostaje równe %1 T.</translation>
    </message>
    <message>
        <source>The gap stays %1 mm.</source>
        <translation>Szczelina pozostaje równa %1 mm.</translation>
    </message>
    <message>
        <source>The radius stays %1 cm.</source>
        <translation>Promień pozostaje równy %1 cm.</translation>
    </message>
    <message>
        <source>Field B:</source>
        <translation>Pole B:</translation>
    </message>
    <message>
        <source>Gap d:</source>
        <translation>Szczelina d:</translation>
    </message>
    <message>
        <source>Dee radius R:</source>
        <translation>Promień duantów R:</translation>
    </message>
    <message>
        <source>B from the slider</source>
        <translation>B z suwaka</translation>
    </message>
    <message>
        <source>The lab&apos;s magnetic field B in tesla</source>
        <translation>Indukcja magnetyczna B laboratorium w teslach</translation>
    </message>
    <message>
        <source>Gap d between the dees in millimetres</source>
        <translation>Szczelina d między duantami w milimetrach</translation>
    </message>
    <message>
        <source>Dee radius R in centimetres</source>
        <translation>Promień duantów R w centymetrach</translation>
    </message>
    <message>
        <source>The run would take more steps than a run may.</source>
        <translation>Przebieg wymagałby więcej kroków, niż jest dozwolone.</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>Tego układu nie da się zasymulować.</translation>
    </message>
    <message>
        <source>The apparatus waits until the run has ended.</source>
        <translation>Układ czeka na zakończenie przebiegu.</translation>
    </message>
    <message>
        <source>The slider&apos;s fields cannot fly this apparatus; the field stays the lab&apos;s.</source>
        <translation>Przy polach z suwaka tego układu nie da się zasymulować; pole pozostaje ustawione w laboratorium.</translation>
    </message>
    <message>
        <source>Magnetic field B from the slider</source>
        <translation>Indukcja magnetyczna B z suwaka</translation>
    </message>
    <message>
        <source>Magnetic field B: %1 tesla</source>
        <translation>Indukcja magnetyczna B: %1 tesli</translation>
    </message>
    <message numerus="yes">
        <source>Gap d: %1 millimetres</source>
        <translation>
            <numerusform>Szczelina d: %1 milimetr</numerusform>
            <numerusform>Szczelina d: %1 milimetry</numerusform>
            <numerusform>Szczelina d: %1 milimetrów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dee radius R: %1 centimetres</source>
        <translation>
            <numerusform>Promień duantów R: %1 centymetr</numerusform>
            <numerusform>Promień duantów R: %1 centymetry</numerusform>
            <numerusform>Promień duantów R: %1 centymetrów</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees: the field is too weak or the dees too small.</source>
        <translation>Przy %1 V cząstka startowałaby poza duantami: pole jest za słabe albo duanty za małe.</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster: choose relativity, a weaker field or smaller dees.</source>
        <translation>Cząstka opuściłaby duanty z prędkością światła lub większą: wybierz relatywistykę, słabsze pole albo mniejsze duanty.</translation>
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
        <translation>ZERUJ</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>KONIEC</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>Obraz akceleratora</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>Dwa duanty widziane z góry, strzałki pola w szczelinie i tor protonu. Prawy przycisk myszy, klawisz Menu lub Shift+F10 otwiera menu tempa symulacji i pauzy; klawisze od 1 do 4 wybierają tempo, a P włącza pauzę – działa to z każdego elementu okna</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>Wypuszcza proton i śledzi jego ruch, aż opuści obraz</translation>
    </message>
    <message>
        <source>Ends the run</source>
        <translation>Kończy symulację</translation>
    </message>
    <message>
        <source>Saves the picture to %1</source>
        <translation>Zapisuje obraz do pliku %1</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Zamyka program</translation>
    </message>
    <message>
        <source>Magnetic field B in tesla</source>
        <translation>Indukcja magnetyczna B w teslach</translation>
    </message>
    <message>
        <source>Proton speed</source>
        <translation>Prędkość protonu</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Folder %1 już nie istnieje.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>Nie udało się zapisać obrazu do pliku %1.

%2</translation>
    </message>
    <message>
        <source>Steps of 0.01 from %1 to %2 tesla, now %3</source>
        <translation>Krok 0,01, zakres od %1 do %2 tesli, obecnie %3</translation>
    </message>
    <message>
        <source>B in tesla</source>
        <translation>B w teslach</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zeruj</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns the Run button back on</source>
        <translation>Czyści obraz, rysuje aparaturę od nowa i ponownie włącza przycisk Start</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Ruler: one mark is %1 cm</source>
        <translation>Linijka: jedna kreska to %1 cm</translation>
    </message>
    <message>
        <source>Gap not to scale: %1 mm wide</source>
        <translation>Szczelina nie w skali: szerokość %1 mm</translation>
    </message>
    <message>
        <source>Trail: one turn in %1 drawn</source>
        <translation>Tor: rysowany co %1. obieg</translation>
    </message>
</context>
<context>
    <name>helixar::GeneratorControls</name>
    <message>
        <source>In tune</source>
        <translation>W takt</translation>
    </message>
    <message>
        <source>Watch the phase: it stays near 0° at every crossing, and the proton leaves the dees.</source>
        <translation>Obserwuj fazę: przy każdym przejściu pozostaje bliska 0°, a proton opuszcza duanty.</translation>
    </message>
    <message>
        <source>Out of tune by 2%</source>
        <translation>Rozstrojony o 2%</translation>
    </message>
    <message>
        <source>Watch the phase drift by about 3.6° a crossing: the energy rises, then falls back.</source>
        <translation>Obserwuj, jak faza przesuwa się o około 3,6° na przejście: energia rośnie, a potem spada.</translation>
    </message>
    <message>
        <source>Direct voltage</source>
        <translation>Napięcie stałe</translation>
    </message>
    <message>
        <source>Watch the energy: what one crossing gives, the next takes back; it never passes q·U/2, and the proton drifts out along the gap.</source>
        <translation>Obserwuj energię: co daje jedno przejście, następne odbiera; nigdy nie przekracza q·U/2, a proton dryfuje wzdłuż szczeliny na zewnątrz.</translation>
    </message>
    <message>
        <source>Relativity at a fixed frequency</source>
        <translation>Relatywistyka, stałe f</translation>
    </message>
    <message>
        <source>Watch the highest energy: the heavier proton falls behind the generator and stops near 1.6 MeV.</source>
        <translation>Obserwuj najwyższą energię: cięższy proton zostaje w tyle za generatorem i zatrzymuje się w pobliżu 1,6 MeV.</translation>
    </message>
    <message>
        <source>The isochronous cure</source>
        <translation>Lekarstwo izochroniczne</translation>
    </message>
    <message>
        <source>Watch the revolution frequency: a field growing with the radius keeps it at q·B/(2π·m).</source>
        <translation>Obserwuj częstotliwość obiegu: pole rosnące z promieniem utrzymuje ją na q·B/(2π·m).</translation>
    </message>
    <message>
        <source>The synchrocyclotron cure</source>
        <translation>Lekarstwo synchrocyklotronu</translation>
    </message>
    <message>
        <source>Watch the revolution frequency fall: the generator follows it down, and the proton leaves.</source>
        <translation>Obserwuj, jak spada częstotliwość obiegu: generator podąża za nią w dół, a proton wylatuje.</translation>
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
        <translation>Podąża za cząstką</translation>
    </message>
    <message>
        <source>Sinusoidal</source>
        <translation>Sinusoidalny</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Stały</translation>
    </message>
    <message>
        <source>Generator frequency in megahertz</source>
        <translation>Częstotliwość generatora w megahercach</translation>
    </message>
    <message>
        <source>Tune the frequency to the cyclotron frequency</source>
        <translation>Dostrój częstotliwość do częstotliwości cyklotronowej</translation>
    </message>
    <message>
        <source>φ₀ [°]:</source>
        <translation>φ₀ [°]:</translation>
    </message>
    <message>
        <source>Starting phase in degrees</source>
        <translation>Faza początkowa w stopniach</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Jednorodne</translation>
    </message>
    <message>
        <source>Isochronous: B grows with γ(r)</source>
        <translation>Izochroniczne: B rośnie z γ(r)</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Stała</translation>
    </message>
    <message>
        <source>Synchrocyclotron: f follows the energy</source>
        <translation>Synchrocyklotron: f podąża za energią</translation>
    </message>
    <message>
        <source>Generator phase at the last crossing:</source>
        <translation>Faza generatora przy ostatnim przejściu:</translation>
    </message>
    <message>
        <source>Highest energy so far:</source>
        <translation>Najwyższa dotąd energia:</translation>
    </message>
    <message>
        <source>Revolution frequency:</source>
        <translation>Częstotliwość obiegu:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>This generator cannot fly in this apparatus: the particle would reach the speed of light or need too many steps.</source>
        <translation>Ten generator nie może działać w tym urządzeniu: cząstka osiągnęłaby prędkość światła albo potrzebowałaby zbyt wielu kroków.</translation>
    </message>
    <message>
        <source>The window&apos;s model flies: the field in the gap always speeds the particle up.</source>
        <translation>Leci model okna: pole w szczelinie zawsze przyspiesza cząstkę.</translation>
    </message>
    <message>
        <source>A real cyclotron flies: B = %1 T in the dees and the gap, d = %2 mm, R = %3 cm, for at most %4 µs.</source>
        <translation>Leci prawdziwy cyklotron: B = %1 T w duantach i w szczelinie, d = %2 mm, R = %3 cm, najwyżej przez %4 µs.</translation>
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
        <translation>zatrzymany</translation>
    </message>
    <message>
        <source>left the dees</source>
        <translation>opuścił duanty</translation>
    </message>
    <message>
        <source>still inside after %1 µs: out of step with the generator</source>
        <translation>nadal w środku po %1 µs: nie w takt z generatorem</translation>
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
        <translation>Dostrój do q·B/(2π·m)</translation>
    </message>
    <message>
        <source>Relativity</source>
        <translation>Relatywistyka</translation>
    </message>
    <message>
        <source>Field profile:</source>
        <translation>Profil pola:</translation>
    </message>
    <message>
        <source>Frequency programme:</source>
        <translation>Program częstotliwości:</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>still in the gap after %1 µs: it never reached a dee</source>
        <translation>nadal w szczelinie po %1 µs: nie dotarł do żadnego duantu</translation>
    </message>
    <message>
        <source>still inside the dees after %1 µs</source>
        <translation>nadal w duantach po %1 µs</translation>
    </message>
</context>
<context>
    <name>helixar::HelpWindow</name>
    <message>
        <source>%1 (on the picture)</source>
        <translation>%1 (na obrazie)</translation>
    </message>
    <message>
        <source>Helixar</source>
        <translation>Helixar</translation>
    </message>
    <message>
        <source>Helixar shows a proton in a cyclotron, seen from above: two hollow D-shaped electrodes, the dees (shaded grey), face each other across a narrow gap. A magnetic field B stands perpendicular to the picture, into it. A voltage U across the gap speeds the proton up at every crossing. The proton starts at rest in the middle of the gap; its path, drawn in blue, is a growing spiral until it leaves the dees and flies off straight.</source>
        <translation>Helixar pokazuje proton w cyklotronie, widziany z góry: dwie wydrążone elektrody w kształcie litery D, duanty (zacieniowane na szaro), leżą naprzeciw siebie po obu stronach wąskiej szczeliny. Pole magnetyczne B jest prostopadłe do płaszczyzny rysunku i skierowane w jej głąb. Napięcie U między duantami przyspiesza proton przy każdym przejściu przez szczelinę. Proton startuje ze spoczynku w środku szczeliny; jego tor, narysowany na niebiesko, jest rozwijającą się spiralą, aż proton opuści duanty i odleci po linii prostej.</translation>
    </message>
    <message>
        <source>The eleven magenta arrows in the gap show the direction of the electric field that speeds the proton up: up while it is in the right half, down in the left half. The black scale along the middle of the gap is in centimetres. The readout beside the picture gives the proton&apos;s speed in millions of metres a second.</source>
        <translation>Jedenaście purpurowych strzałek w szczelinie pokazuje zwrot pola elektrycznego, które przyspiesza proton: w górę, gdy proton jest w prawej połowie, w dół w lewej. Czarna podziałka wzdłuż środka szczeliny jest wyskalowana w centymetrach. Wskaźnik obok obrazu podaje prędkość protonu w milionach metrów na sekundę.</translation>
    </message>
    <message>
        <source>The physics</source>
        <translation>Fizyka</translation>
    </message>
    <message>
        <source>Inside a dee only the magnetic field acts. Its force q·v·B stands at right angles to the motion, so the proton keeps its speed and turns on a circle of radius r = m·v / (q·B). A half-turn takes T = π·m / (q·B), the same at every speed: this is why a cyclotron can drive its gap at one fixed frequency.</source>
        <translation>Wewnątrz duanta działa tylko pole magnetyczne. Siła magnetyczna q·v·B jest prostopadła do kierunku ruchu, więc proton zachowuje wartość prędkości i porusza się po okręgu o promieniu r = m·v / (q·B). Półobieg trwa T = π·m / (q·B), tyle samo przy każdej prędkości: dlatego cyklotron może zasilać szczelinę napięciem o stałej częstotliwości.</translation>
    </message>
    <message>
        <source>In the gap only the electric field U/d acts. Every crossing adds the energy q·U, the first one, from the middle of the gap, half of it; so after n passages ½·m·v² = q·U·(n − ½). A faster proton turns on a wider circle, until the radius reaches the dees&apos; radius R and it leaves with about v = q·B·R / m. A stronger field gives tighter circles, more crossings and a faster proton: at 0.10 T it leaves after 8 passages at 2.68×10⁶ m/s, at 0.20 T after 32 at 5.48×10⁶ m/s.</source>
        <translation>W szczelinie działa tylko pole elektryczne U/d. Każde przejście zwiększa energię kinetyczną o q·U, a pierwsze, od środka szczeliny, o połowę tej wartości; zatem po n przejściach ½·m·v² = q·U·(n − ½). Szybszy proton porusza się po okręgu o większym promieniu, aż promień osiągnie promień duantów R i proton wyleci z prędkością około v = q·B·R / m. Przy silniejszym polu okręgi są ciaśniejsze, przejść jest więcej, a proton osiąga większą prędkość: przy 0,10 T wylatuje po 8 przejściach z prędkością 2,68×10⁶ m/s, przy 0,20 T po 32 z prędkością 5,48×10⁶ m/s.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Elementy sterujące</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the picture.</source>
        <translation>Wypuszcza proton i śledzi jego ruch, aż opuści obraz.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Ends the run. RUN stays off until RESET.</source>
        <translation>Kończy symulację. START pozostaje nieaktywny aż do naciśnięcia ZERUJ.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>ZERUJ</translation>
    </message>
    <message>
        <source>Clears the picture and draws the apparatus afresh; turns RUN back on, also during a run, so that a second proton can be started.</source>
        <translation>Czyści obraz i rysuje urządzenie od nowa; ponownie włącza START, także w trakcie symulacji, aby można było wypuścić drugi proton.</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>The slider sets the magnetic field from 0.10 to 0.20 T between runs.</source>
        <translation>Między symulacjami suwak ustawia indukcję magnetyczną B w zakresie od 0,10 do 0,20 T.</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>Writes the picture to Helixar.jpeg (a Windows bitmap) in the folder Helixar was started from, now %1, replacing the last one.</source>
        <translation>Zapisuje obraz do pliku Helixar.jpeg (w formacie mapy bitowej Windows) w folderze, z którego uruchomiono Helixar, obecnie %1, zastępując poprzedni plik.</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>KONIEC</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Zamyka program.</translation>
    </message>
    <message>
        <source>The right mouse button on the picture opens its menu: the speeds, pause, step, saving as, this help and About. &quot;Save picture as&quot; offers a PNG or BMP file in your Pictures folder, now %1, and can add a caption with the apparatus and the run&apos;s result.</source>
        <translation>Prawy przycisk myszy na obrazie otwiera jego menu: tempo, pauzę, krok, „Zapisz obraz jako”, tę pomoc oraz informacje o programie. „Zapisz obraz jako” proponuje plik PNG lub BMP w folderze Obrazy, obecnie %1, i może dodać podpis z opisem urządzenia i wynikiem symulacji.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Tempo symulacji</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Move between the controls.</source>
        <translation>Przechodzenie między elementami sterującymi.</translation>
    </message>
    <message>
        <source>Press the focused button.</source>
        <translation>Naciśnięcie przycisku, który ma fokus.</translation>
    </message>
    <message>
        <source>Move the field slider when it has the focus.</source>
        <translation>Przesuwanie suwaka pola, gdy ma fokus.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu when it has the focus.</source>
        <translation>Otwarcie menu obrazu, gdy ma fokus.</translation>
    </message>
    <message>
        <source>Helixar Help</source>
        <translation>Pomoc programu Helixar</translation>
    </message>
    <message>
        <source>Helixar %1</source>
        <translation>Helixar %1</translation>
    </message>
    <message>
        <source>A proton accelerated in a two-dee circular accelerator, for the classroom.</source>
        <translation>Proton przyspieszany w akceleratorze kołowym z dwoma duantami – program do zajęć szkolnych.</translation>
    </message>
    <message>
        <source>Source: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Kod źródłowy: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>O programie Helixar</translation>
    </message>
    <message>
        <source>The motion is computed in time steps of 2×10⁻¹⁰ s. The apparatus: U = 5000 V, a gap of d = 4 cm, dees of radius R = 30 cm, B from 0.10 to 0.20 T. The window&apos;s proton has the designed q/m of 95 659 000 C/kg, about 0.14% below today&apos;s measured value; the model is classical, without relativity, which at these speeds would change the half-turn by less than 0.02%.</source>
        <translation>Ruch jest obliczany w krokach czasowych 2×10⁻¹⁰ s. Urządzenie: U = 5000 V, szczelina d = 4 cm, duanty o promieniu R = 30 cm, B od 0,10 do 0,20 T. Proton w oknie ma z założenia ładunek właściwy q/m = 95 659 000 C/kg, o około 0,14% mniej niż obecnie zmierzona wartość; model jest klasyczny, nierelatywistyczny – efekty relatywistyczne przy tych prędkościach zmieniłyby czas półobiegu o mniej niż 0,02%.</translation>
    </message>
    <message>
        <source>Helixar is free software: you may share and change it under the GNU General Public License, version 3 or any later version (%1). It comes with no warranty.</source>
        <translation>Helixar jest wolnym oprogramowaniem: można go rozpowszechniać i modyfikować na warunkach Powszechnej Licencji Publicznej GNU (GNU General Public License) w wersji 3 lub dowolnej późniejszej (%1). Jest udostępniany bez jakiejkolwiek gwarancji.</translation>
    </message>
    <message>
        <source>The licence: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Tekst licencji: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zeruj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>Laboratorium</translation>
    </message>
    <message>
        <source>While the spiral grows the lab shows the gap passages, the kinetic energy, the orbit radius m·v/(q·B), the last half-turn beside π·m/(q·B), the cyclotron frequency q·B/(2π·m), the flight time and the speed. Beside the final energy stands q²·B²·R²/(2·m), the energy of an arc as wide as the dees: the particle leaves from its last arc, a little inside R, and so with less. Twice the voltage gives about half the passages, and where the last arc then lies decides the final energy.</source>
        <translation>Gdy spirala rośnie, laboratorium pokazuje przejścia przez szczelinę, energię kinetyczną, promień toru m·v/(q·B), ostatni półobieg obok π·m/(q·B), częstotliwość cyklotronową q·B/(2π·m), czas lotu i prędkość. Obok energii końcowej stoi q²·B²·R²/(2·m), energia łuku tak szerokiego jak duanty: cząstka wylatuje ze swojego ostatniego łuku, nieco wewnątrz R, więc z mniejszą energią. Dwa razy większe napięcie daje mniej więcej o połowę mniej przejść, a o energii końcowej decyduje wtedy to, gdzie wypada ostatni łuk.</translation>
    </message>
    <message>
        <source>The charts show the energy after each passage beside q·U·(n − ½), and the time of each half-turn beside π·m/(q·B). The last four runs stay behind the newest, each in a colour and marker of its own, with their numbers in a table, until &quot;Clear earlier runs&quot;. &quot;Export table…&quot; writes the passages as CSV, after lines starting with # that say what was flown; &quot;Export figure…&quot; writes the orbit and both charts as SVG or PNG.</source>
        <translation>Wykresy pokazują energię po każdym przejściu obok q·U·(n − ½) oraz czas każdego półobiegu obok π·m/(q·B). Cztery ostatnie symulacje zostają za najnowszą, każda we własnym kolorze i z własnym znacznikiem, z wartościami w tabeli, aż do „Usuń wcześniejsze symulacje”. „Eksportuj tabelę…” zapisuje przejścia jako CSV, po wierszach zaczynających się od #, które mówią, co symulowano; „Eksportuj rysunek…” zapisuje tor i oba wykresy jako SVG lub PNG.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right moves the proton on to its next gap crossing and pauses it there, whichever control but the slider has the focus. The picture&apos;s upper left corner shows the pause and a slower speed. The speed chosen last holds at the next start.</source>
        <translation>Pauza zatrzymuje proton i jego obraz. W czasie symulacji klawisz strzałki w prawo przesuwa proton do następnego przejścia przez szczelinę i tam go zatrzymuje, niezależnie od tego, który element ma fokus, z wyjątkiem suwaka. Lewy górny róg obrazu pokazuje pauzę i wolniejsze tempo. Ostatnio wybrane tempo obowiązuje także przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Raise or lower the field by 0.01 T when the slider has the focus.</source>
        <translation>Zwiększanie lub zmniejszanie pola o 0,01 T, gdy suwak ma fokus.</translation>
    </message>
    <message>
        <source>Raise or lower the field by ten steps, 0.10 T, when the slider has the focus.</source>
        <translation>Zwiększanie lub zmniejszanie pola o dziesięć kroków, 0,10 T, gdy suwak ma fokus.</translation>
    </message>
    <message>
        <source>Set the field to 0.10 T or 0.20 T when the slider has the focus.</source>
        <translation>Ustawianie pola na 0,10 T lub 0,20 T, gdy suwak ma fokus.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Spacja, Enter</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Strzałki w lewo i w prawo</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Strzałki w górę i w dół</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Page Up, Page Down</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Shift+F10</translation>
    </message>
    <message>
        <source>The lab (the key L, or &quot;Lab…&quot; in the picture&apos;s menu) opens beside the picture for the questions a class asks: twice the voltage? a deuteron? an alpha particle? Between runs it chooses the particle, the dee voltage U, and the field B (the slider&apos;s or its own), the gap d and the dees&apos; radius R; while the lab sets the field, the slider is off. &quot;Proton (the window&apos;s)&quot; is the window&apos;s own proton, with the designed q/m; the other particles have CODATA 2018&apos;s values. L again, or &quot;Close the lab&quot;, gives the window back as it was.</source>
        <translation>Laboratorium (klawisz L albo „Laboratorium…” w menu obrazu) otwiera się obok obrazu na pytania, które zadaje klasa: dwa razy większe napięcie? deuteron? cząstka alfa? Między symulacjami wybiera się w nim cząstkę, napięcie między duantami U oraz pole B (z suwaka albo własne), szczelinę d i promień duantów R; dopóki laboratorium ustala pole, suwak jest nieaktywny. „Proton (jak w oknie głównym)” to proton programu, z przyjętym w nim q/m; pozostałe cząstki mają wartości CODATA 2018. Ponowne L albo „Zamknij laboratorium” przywraca okno takie, jakie było.</translation>
    </message>
    <message>
        <source>In a real cyclotron the energy at the dees&apos; edge takes the field there, B(R): B in the uniform field, B·γ(R) in the isochronous one. Flown with relativity, it is √((q·B(R)·R·c)² + (m·c²)²) − m·c², the kinetic energy of the momentum q·B(R)·R, which lies below q²·B(R)²·R²/(2·m).</source>
        <translation>W prawdziwym cyklotronie energia na brzegu duantów bierze pole w tym miejscu, B(R): B w polu jednorodnym, B·γ(R) w izochronicznym. Z relatywistyką wynosi ona √((q·B(R)·R·c)² + (m·c²)²) − m·c², czyli energię kinetyczną odpowiadającą pędowi q·B(R)·R, mniejszą niż q²·B(R)²·R²/(2·m).</translation>
    </message>
</context>
<context>
    <name>helixar::LabEntry</name>
    <message>
        <source>Lab…</source>
        <translation>Laboratorium…</translation>
    </message>
</context>
<context>
    <name>helixar::LabWindow</name>
    <message>
        <source>“%1” is not a whole number of volts.</source>
        <translation>„%1” nie jest całkowitą liczbą woltów.</translation>
    </message>
    <message>
        <source>%1 V lies outside %2 to %3 V.</source>
        <translation>%1 V wykracza poza zakres od %2 do %3 V.</translation>
    </message>
    <message>
        <source>The voltage stays %1 V.</source>
        <translation>Napięcie pozostaje równe %1 V.</translation>
    </message>
    <message>
        <source>Proton (the window&apos;s)</source>
        <translation>Proton (jak w oknie głównym)</translation>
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
        <translation>Cząstka alfa</translation>
    </message>
    <message>
        <source>At %1 V the run would take more steps than a run may.</source>
        <translation>Przy %1 V symulacja wymagałaby więcej kroków, niż jest dozwolone.</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>Tego urządzenia nie da się zasymulować.</translation>
    </message>
    <message>
        <source>Helixar lab</source>
        <translation>Laboratorium Helixar</translation>
    </message>
    <message>
        <source>Particle</source>
        <translation>Cząstka</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Dee voltage U:</source>
        <translation>Napięcie między duantami U:</translation>
    </message>
    <message>
        <source>Dee voltage U</source>
        <translation>Napięcie między duantami U</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>Symulacja</translation>
    </message>
    <message>
        <source>Clear earlier runs</source>
        <translation>Usuń wcześniejsze symulacje</translation>
    </message>
    <message>
        <source>Export table…</source>
        <translation>Eksportuj tabelę…</translation>
    </message>
    <message>
        <source>Export figure…</source>
        <translation>Eksportuj rysunek…</translation>
    </message>
    <message>
        <source>Energy after each gap passage</source>
        <translation>Energia po każdym przejściu przez szczelinę</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>Czas każdego półobiegu</translation>
    </message>
    <message>
        <source>Gap passages</source>
        <translation>Przejścia przez szczelinę</translation>
    </message>
    <message>
        <source>Kinetic energy</source>
        <translation>Energia kinetyczna</translation>
    </message>
    <message>
        <source>Orbit radius</source>
        <translation>Promień toru</translation>
    </message>
    <message>
        <source>Last half-turn</source>
        <translation>Ostatni półobieg</translation>
    </message>
    <message>
        <source>Cyclotron frequency</source>
        <translation>Częstotliwość cyklotronowa</translation>
    </message>
    <message>
        <source>Flight time</source>
        <translation>Czas lotu</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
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
        <translation>– (teoretycznie %1 ns)</translation>
    </message>
    <message>
        <source>%1 ns (ideal %2 ns)</source>
        <translation>%1 ns (teoretycznie %2 ns)</translation>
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
        <translation>Wybór zostanie zastosowany po zakończeniu symulacji.</translation>
    </message>
    <message>
        <source>Export the figure</source>
        <translation>Eksportuj rysunek</translation>
    </message>
    <message>
        <source>SVG figure (*.svg)</source>
        <translation>Rysunek SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>Export the passage table</source>
        <translation>Eksportuj tabelę przejść</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.

%2</source>
        <translation>Nie udało się zapisać pliku %1.

%2</translation>
    </message>
    <message>
        <source>At %1 V the %2 would start outside the dees at the weakest field; at most %3 V.</source>
        <translation>Przy %1 V cząstka (%2) startowałaby poza duantami przy najsłabszym polu; dopuszczalne jest najwyżej %3 V.</translation>
    </message>
    <message>
        <source>No earlier runs</source>
        <translation>Brak wcześniejszych symulacji</translation>
    </message>
    <message>
        <source>Earlier runs: %1</source>
        <translation>Wcześniejsze symulacje: %1</translation>
    </message>
    <message>
        <source>At the dees&apos; edge</source>
        <translation>Na brzegu duantów</translation>
    </message>
    <message>
        <source>The window&apos;s proton flies with the charge-to-mass ratio of the design, 95 659 000 C/kg; the other particles with CODATA 2018&apos;s values.</source>
        <translation>Proton jak w oknie głównym leci z ładunkiem właściwym programu, 95 659 000 C/kg; pozostałe cząstki z wartościami CODATA 2018.</translation>
    </message>
    <message>
        <source>It left from its last arc at r = %1 cm, inside R = %2 cm, so with less energy.</source>
        <translation>Wyleciała ze swojego ostatniego łuku o promieniu r = %1 cm, wewnątrz R = %2 cm, więc z mniejszą energią.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 passages, %3, %4, %5</source>
        <translation>
            <numerusform>%1: %2 przejście, %3, %4, %5</numerusform>
            <numerusform>%1: %2 przejścia, %3, %4, %5</numerusform>
            <numerusform>%1: %2 przejść, %3, %4, %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Earlier runs</source>
        <translation>Wcześniejsze symulacje</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Przejścia</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>This run flies %1 V; the %2 V entered is taken when it has ended.</source>
        <translation>Ta symulacja przebiega przy %1 V; wpisane %2 V zostanie przyjęte po jej zakończeniu.</translation>
    </message>
    <message>
        <source>Close the lab</source>
        <translation>Zamknij laboratorium</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>Scroll the pages left</source>
        <translation>Przewiń strony w lewo</translation>
    </message>
    <message>
        <source>Scroll the pages right</source>
        <translation>Przewiń strony w prawo</translation>
    </message>
    <message>
        <source>%1: 1 passage, %2, %3, %4</source>
        <translation>%1: 1 przejście, %2, %3, %4</translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees of this apparatus.</source>
        <translation>Przy %1 V cząstka startowałaby poza duantami tego układu.</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster.</source>
        <translation>Cząstka opuściłaby duanty z prędkością światła lub większą.</translation>
    </message>
    <message>
        <source>Phase and voltage</source>
        <translation>Faza i napięcie</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>Faza generatora przy każdym przejściu</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>Napięcie generatora U(t)</translation>
    </message>
    <message>
        <source>Lab closed</source>
        <translation>Laboratorium zamknięte</translation>
    </message>
</context>
<context>
    <name>helixar::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>helixar::PaceMenu</name>
    <message>
        <source>%1 µs of flight a second</source>
        <translation>%1 µs lotu na sekundę</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Maksymalne tempo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Step to the next gap crossing</source>
        <translation>Krok do następnego przejścia przez szczelinę</translation>
    </message>
    <message>
        <source>Stepping to the next gap crossing</source>
        <translation>Przesuwanie do następnego przejścia przez szczelinę</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>%1 microseconds of flight a second</source>
        <translation>%1 mikrosekundy lotu na sekundę</translation>
    </message>
    <message>
        <source>1 microsecond of flight a second</source>
        <translation>1 mikrosekunda lotu na sekundę</translation>
    </message>
</context>
<context>
    <name>helixar::PictureCommands</name>
    <message>
        <source>Save picture as…</source>
        <translation>Zapisz obraz jako…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>O programie Helixar</translation>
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
        <translation>Cząstka alfa</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 przejście przez szczelinę</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>%1 przejście przez szczelinę</numerusform>
            <numerusform>%1 przejścia przez szczelinę</numerusform>
            <numerusform>%1 przejść przez szczelinę</numerusform>
        </translation>
    </message>
    <message>
        <source>No run on this picture yet</source>
        <translation>Na tym obrazie nie było jeszcze symulacji</translation>
    </message>
    <message>
        <source>%1, final speed %2</source>
        <translation>%1, prędkość końcowa %2</translation>
    </message>
    <message>
        <source>Run in progress: %1 so far, speed %2</source>
        <translation>Symulacja w toku (dotychczas %1), prędkość %2</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>Windows bitmap (*.bmp)</source>
        <translation>Mapa bitowa Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Zapisz obraz jako</translation>
    </message>
    <message>
        <source>Add a caption with the apparatus and the run&apos;s result</source>
        <translation>Dodaj podpis z opisem urządzenia i wynikiem symulacji</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Zapisano w %1</translation>
    </message>
</context>
<context>
    <name>helixar::ZoomMenu</name>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Opuść pełny ekran</translation>
    </message>
</context>
</TS>
