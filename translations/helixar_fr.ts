<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Captions</name>
    <message>
        <source>V = %1E06 m / s</source>
        <translation>V = %1E06 m / s</translation>
    </message>
    <message>
        <source>ACCELERATION OF A PROTON</source>
        <translation>ACCÉLÉRATION D&apos;UN PROTON</translation>
    </message>
    <message>
        <source>ACCELERATION OF A DEUTERON</source>
        <translation>ACCÉLÉRATION D&apos;UN DEUTÉRON</translation>
    </message>
    <message>
        <source>ACCELERATION OF AN ALPHA PARTICLE</source>
        <translation>ACCÉLÉRATION D&apos;UNE PARTICULE ALPHA</translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>d (DEES) = %1 cm</source>
        <translation>d (DEES) = %1 cm</translation>
    </message>
    <message>
        <source>Radius: %1 cm</source>
        <translation>Rayon : %1 cm</translation>
    </message>
    <message numerus="yes">
        <source>U = %1 volts</source>
        <translation>
            <numerusform>U = %1 volt</numerusform>
            <numerusform>U = %1 volts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 centimetres</source>
        <translation>
            <numerusform>d, la largeur de l&apos;intervalle entre les dees, vaut %1 centimètre</numerusform>
            <numerusform>d, la largeur de l&apos;intervalle entre les dees, vaut %1 centimètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Radius: %1 centimetres</source>
        <translation>
            <numerusform>Rayon : %1 centimètre</numerusform>
            <numerusform>Rayon : %1 centimètres</numerusform>
        </translation>
    </message>
    <message>
        <source>d (DEES) = %1 mm</source>
        <translation>d (DEES) = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 millimetres</source>
        <translation>
            <numerusform>d, la largeur de l&apos;intervalle entre les dees, vaut %1 millimètre</numerusform>
            <numerusform>d, la largeur de l&apos;intervalle entre les dees, vaut %1 millimètres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Orbit in the apparatus</source>
        <translation>Trajectoire dans l&apos;appareil</translation>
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
        <translation>Énergie après chaque traversée</translation>
    </message>
    <message>
        <source>gap passage n</source>
        <translation>traversée n</translation>
    </message>
    <message>
        <source>kinetic energy (keV)</source>
        <translation>énergie cinétique (keV)</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simulée</translation>
    </message>
    <message>
        <source>ideal q·U·(n − ½)</source>
        <translation>idéale q·U·(n − ½)</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>Durée de chaque demi-tour</translation>
    </message>
    <message>
        <source>half-turn</source>
        <translation>demi-tour</translation>
    </message>
    <message>
        <source>time (ns)</source>
        <translation>durée (ns)</translation>
    </message>
    <message>
        <source>no complete half-turn</source>
        <translation>aucun demi-tour complet</translation>
    </message>
    <message>
        <source>ideal π·m/(q·B) = %1 ns</source>
        <translation>idéale π·m/(q·B) = %1 ns</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>Phase du générateur à chaque traversée</translation>
    </message>
    <message>
        <source>phase (degrees)</source>
        <translation>phase (degrés)</translation>
    </message>
    <message>
        <source>no crossing of the gap&apos;s middle</source>
        <translation>aucune traversée du milieu de l&apos;intervalle</translation>
    </message>
    <message>
        <source>accelerating peak, 0°</source>
        <translation>maximum accélérateur, 0°</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>Tension du générateur U(t)</translation>
    </message>
    <message>
        <source>flight time (µs)</source>
        <translation>temps de vol (µs)</translation>
    </message>
    <message>
        <source>U (kV)</source>
        <translation>U (kV)</translation>
    </message>
    <message>
        <source>crossing of the gap&apos;s middle</source>
        <translation>traversée du milieu de l&apos;intervalle</translation>
    </message>
</context>
<context>
    <name>FieldSlider</name>
    <message>
        <source>%1 tesla</source>
        <translation>%1 tesla</translation>
    </message>
</context>
<context>
    <name>GeneratorHelp</name>
    <message>
        <source>The generator, the phase and the cures</source>
        <translation>Le générateur, la phase et les remèdes</translation>
    </message>
    <message>
        <source>The lab chooses the generator that drives the gap. &quot;Follows the particle&quot; is the window&apos;s own: the field in the gap always points the way that speeds the particle up, like an ideal switch. &quot;Sinusoidal&quot; gives U(t) = U·cos(2π·f·t + φ₀), t the flight time since the release; &quot;Direct&quot; keeps U constant. With either, or with relativity, a field profile or a frequency programme, a real cyclotron flies: the field B fills the dees and the gap, the particle moves under both fields in the gap, and the run ends when it leaves or at a time limit.</source>
        <translation>Le labo choisit le générateur qui alimente l’intervalle. « Suit la particule » est celui de la fenêtre : le champ dans l’intervalle pointe toujours dans le sens qui accélère la particule, comme un commutateur idéal. « Sinusoïdal » donne U(t) = U·cos(2π·f·t + φ₀), t la durée du vol depuis le lâcher ; « Continu » garde U constant. Avec l’un ou l’autre, ou avec la relativité, un profil de champ ou un programme de fréquence, c’est un cyclotron réel qui est simulé : le champ B remplit les dees et l’intervalle, la particule s’y déplace sous les deux champs, et la simulation s’arrête quand elle sort ou au bout d’une durée limite.</translation>
    </message>
    <message>
        <source>The phase of a crossing is the generator&apos;s phase as the particle crosses the middle of the gap, from the accelerating peak: at 0° it gains the whole q·U, at 90° nothing, beyond that it loses. It stays in step when f is the revolution frequency f = q·B / (2π·m), which the Tune button sets. Out of tune by δ = f / f₀ − 1, the phase moves by about 180°·δ at every crossing: the energy rises to a highest value and falls back. Under a direct voltage, what one crossing gives the next takes back, so the energy never passes q·U / 2.</source>
        <translation>La phase d’une traversée est celle du générateur au moment où la particule franchit le milieu de l’intervalle, comptée depuis le maximum accélérateur : à 0° elle gagne tout q·U, à 90° rien, au-delà elle perd. Elle reste en phase quand f est la fréquence de révolution f = q·B / (2π·m), que règle le bouton d’accord. Désaccordée de δ = f / f₀ − 1, la phase se décale d’environ 180°·δ à chaque traversée : l’énergie monte jusqu’à un maximum puis redescend. Sous une tension continue, ce qu’une traversée donne, la suivante le reprend : l’énergie ne dépasse jamais q·U / 2.</translation>
    </message>
    <message>
        <source>With relativity the momentum γ·m·v obeys the force, with γ = 1 / √(1 − v² / c²), and the kinetic energy is (γ − 1)·m·c². The half-turn grows to γ·π·m / (q·B), so at a fixed frequency the particle falls behind the generator. Its highest energy is about √(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ the phase after the first crossing: near 1.6 MeV for a proton at 1 T and 5 kV.</source>
        <translation>Avec la relativité, c’est la quantité de mouvement γ·m·v qui obéit à la force, avec γ = 1 / √(1 − v² / c²), et l’énergie cinétique vaut (γ − 1)·m·c². Le demi-tour dure γ·π·m / (q·B) : à fréquence fixe, la particule prend du retard sur le générateur. Son énergie maximale vaut environ √(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ la phase après la première traversée : près de 1,6 MeV pour un proton à 1 T et 5 kV.</translation>
    </message>
    <message>
        <source>Real machines cure it in two ways. An isochronous cyclotron lets the field grow with the radius, B(r) = B·γ(r), so that the half-turn stays π·m / (q·B) at every energy. A synchrocyclotron lowers its frequency as the particle gains energy, f = q·B / (2π·γ·m). Either way the proton leaves the dees with the energy of the momentum q·B·R.</source>
        <translation>Les vraies machines y remédient de deux façons. Un cyclotron isochrone fait croître le champ avec le rayon, B(r) = B·γ(r), pour que le demi-tour dure π·m / (q·B) à toute énergie. Un synchrocyclotron abaisse sa fréquence à mesure que la particule gagne de l’énergie, f = q·B / (2π·γ·m). Dans les deux cas, le proton sort des dees avec l’énergie de la quantité de mouvement q·B·R.</translation>
    </message>
    <message>
        <source>The presets set the particle, the voltage, the apparatus and the generator for one lesson each and say in one line what to watch. The lab says which apparatus flies, and the window&apos;s captions show its field, gap and radius; a dee radius above 30 cm is drawn smaller, to fit the picture.</source>
        <translation>Les préréglages fixent la particule, la tension, l’appareil et le générateur pour une leçon chacun, et disent en une ligne ce qu’il faut observer. Le labo indique quel appareil est simulé, et les légendes de la fenêtre montrent son champ, son intervalle et son rayon ; un rayon de dee au-delà de 30 cm est dessiné plus petit, pour tenir dans l’image.</translation>
    </message>
    <message>
        <source>phi</source>
        <translation>phi</translation>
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
        <translation>Le proton de la fenêtre principale</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Proton</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Deutéron</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Particule alpha</translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, left at %5 million metres per second</source>
        <translation>%1, %2 volts : %3, %4 kiloélectronvolts, vitesse de sortie %5 millions de mètres par seconde</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 traversée de l&apos;intervalle</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>%1 traversée de l&apos;intervalle</numerusform>
            <numerusform>%1 traversées de l&apos;intervalle</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy after each gap passage: no passage yet</source>
        <translation>Énergie après chaque traversée : aucune traversée pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts below the ideal line at every passage</source>
        <translation>à chaque traversée %1 kiloélectronvolts sous la droite idéale</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts below the ideal line</source>
        <translation>de %1 à %2 kiloélectronvolts sous la droite idéale</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts above the ideal line at every passage</source>
        <translation>à chaque traversée %1 kiloélectronvolts au-dessus de la droite idéale</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts above the ideal line</source>
        <translation>de %1 à %2 kiloélectronvolts au-dessus de la droite idéale</translation>
    </message>
    <message>
        <source>within %1 kiloelectronvolts of the ideal line at every passage</source>
        <translation>à chaque traversée à moins de %1 kiloélectronvolts de la droite idéale</translation>
    </message>
    <message>
        <source>Energy after each gap passage: %1, from %2 to %3 kiloelectronvolts, %4</source>
        <translation>Énergie après chaque traversée : %1, de %2 à %3 kiloélectronvolts, %4</translation>
    </message>
    <message>
        <source>1 passage</source>
        <translation>1 traversée</translation>
    </message>
    <message numerus="yes">
        <source>%1 passages</source>
        <translation>
            <numerusform>%1 traversée</numerusform>
            <numerusform>%1 traversées</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: no whole half-turn yet; the ideal is %1 nanoseconds</source>
        <translation>Durée de chaque demi-tour : pas encore de demi-tour complet ; la durée idéale est de %1 nanosecondes</translation>
    </message>
    <message>
        <source>1 half-turn</source>
        <translation>1 demi-tour</translation>
    </message>
    <message numerus="yes">
        <source>%1 half-turns</source>
        <translation>
            <numerusform>%1 demi-tour</numerusform>
            <numerusform>%1 demi-tours</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: %1 of %2 nanoseconds; the ideal is %3 nanoseconds</source>
        <translation>Durée de chaque demi-tour : %1 de %2 nanosecondes ; la durée idéale est de %3 nanosecondes</translation>
    </message>
    <message>
        <source>Time of each half-turn: %1, from %2 to %3 nanoseconds, the last %4; the ideal is %5 nanoseconds</source>
        <translation>Durée de chaque demi-tour : %1, de %2 à %3 nanosecondes, le dernier %4 ; la durée idéale est de %5 nanosecondes</translation>
    </message>
    <message>
        <source>Figure exported to %1</source>
        <translation>Figure exportée dans %1</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tableau exporté dans %1</translation>
    </message>
    <message numerus="yes">
        <source>Dee voltage: %1 volts</source>
        <translation>
            <numerusform>Tension accélératrice : %1 volt</numerusform>
            <numerusform>Tension accélératrice : %1 volts</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, at %5 million metres per second</source>
        <translation>%1, %2 volts : %3, %4 kiloélectronvolts, à %5 millions de mètres par seconde</translation>
    </message>
    <message>
        <source>Generator phase at each passage: no crossing of the gap&apos;s middle yet</source>
        <translation>Phase du générateur à chaque traversée : aucune traversée du milieu de l&apos;intervalle pour l&apos;instant</translation>
    </message>
    <message>
        <source>Generator phase at each passage: %1, from %2 to %3 degrees, the last %4 degrees; 0 degrees is the accelerating peak</source>
        <translation>Phase du générateur à chaque traversée : %1, de %2 à %3 degrés, la dernière à %4 degrés ; 0 degré est le maximum accélérateur</translation>
    </message>
    <message>
        <source>1 crossing</source>
        <translation>1 traversée</translation>
    </message>
    <message numerus="yes">
        <source>%1 crossings</source>
        <translation>
            <numerusform>%1 traversée</numerusform>
            <numerusform>%1 traversées</numerusform>
        </translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: no crossing yet</source>
        <translation>Tension du générateur sur %1 microsecondes, de crête %2 kilovolts : aucune traversée pour l&apos;instant</translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: %3, meeting %4 to %5 kilovolts along the particle&apos;s way, the last %6 kilovolts</source>
        <translation>Tension du générateur sur %1 microsecondes, de crête %2 kilovolts : %3, de %4 à %5 kilovolts dans le sens du mouvement, la dernière à %6 kilovolts</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
</context>
<context>
    <name>LabWindow</name>
    <message>
        <source>The drawing could not be made.</source>
        <translation>La figure n&apos;a pas pu être tracée.</translation>
    </message>
    <message>
        <source>proton (the window&apos;s)</source>
        <translation>proton (fenêtre principale)</translation>
    </message>
    <message>
        <source>proton</source>
        <translation>proton</translation>
    </message>
    <message>
        <source>deuteron</source>
        <translation>deutéron</translation>
    </message>
    <message>
        <source>alpha particle</source>
        <translation>particule alpha</translation>
    </message>
    <message>
        <source>%1, %2 T, %3 kV</source>
        <translation>%1, %2 T, %3 kV</translation>
    </message>
    <message>
        <source>passage,energy (keV),ideal energy (keV),half-turn (ns),ideal half-turn (ns)</source>
        <translation>traversée,énergie (keV),énergie idéale (keV),demi-tour (ns),demi-tour idéal (ns)</translation>
    </message>
    <message>
        <source>Helixar: orbit, energy after each gap passage, time of each half-turn</source>
        <translation>Helixar : trajectoire, énergie après chaque traversée, durée de chaque demi-tour</translation>
    </message>
    <message>
        <source># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 gap passages, final energy %7 keV, cyclotron frequency %8 MHz, flight time %9 ns</source>
        <translation># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm : %6 traversées de l&apos;intervalle, énergie finale %7 keV, fréquence cyclotron %8 MHz, temps de vol %9 ns</translation>
    </message>
    <message>
        <source># Helixar lab: the run below</source>
        <translation># Laboratoire Helixar : la simulation du tableau</translation>
    </message>
    <message>
        <source># earlier runs kept, the newest first:</source>
        <translation># simulations précédentes, la plus récente d&apos;abord :</translation>
    </message>
    <message>
        <source>#   its generator, as helixar-orbit&apos;s options: %1</source>
        <translation>#   son générateur, en options de helixar-orbit : %1</translation>
    </message>
    <message>
        <source>Helixar: %1, d = %2 cm, R = %3 cm</source>
        <translation>Helixar : %1, d = %2 cm, R = %3 cm</translation>
    </message>
</context>
<context>
    <name>SpokenDocument</name>
    <message>
        <source>: </source>
        <translation> : </translation>
    </message>
    <message>
        <source>, heading</source>
        <translation>, titre</translation>
    </message>
</context>
<context>
    <name>SpokenFormulas</name>
    <message>
        <source>coulomb per kilogram</source>
        <translation>coulomb par kilogramme</translation>
    </message>
    <message>
        <source>metre per second</source>
        <translation>mètre par seconde</translation>
    </message>
    <message>
        <source>microsecond</source>
        <translation>microseconde</translation>
    </message>
    <message>
        <source>nanosecond</source>
        <translation>nanoseconde</translation>
    </message>
    <message>
        <source>kiloelectronvolt</source>
        <translation>kiloélectronvolt</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>mégahertz</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centimètre</translation>
    </message>
    <message>
        <source>kilovolt</source>
        <translation>kilovolt</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>volt</translation>
    </message>
    <message>
        <source>tesla</source>
        <translation>tesla</translation>
    </message>
    <message>
        <source>second</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>mètre</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>au carré</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>au cube</translation>
    </message>
    <message>
        <source>to the %1</source>
        <translation>puissance %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>moins %1</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>un demi</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égale</translation>
    </message>
    <message>
        <source>is about</source>
        <translation>environ égal à</translation>
    </message>
    <message>
        <source>over</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>megaelectronvolt</source>
        <translation>mégaélectronvolt</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>la racine carrée de</translation>
    </message>
    <message>
        <source>nought</source>
        <translation>zéro</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>coulomb par kilogramme</numerusform>
            <numerusform>coulombs par kilogramme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>mètre par seconde</numerusform>
            <numerusform>mètres par seconde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>microseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>microseconde</numerusform>
            <numerusform>microsecondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>nanoseconde</numerusform>
            <numerusform>nanosecondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>mégaélectronvolt</numerusform>
            <numerusform>mégaélectronvolts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>kiloélectronvolt</numerusform>
            <numerusform>kiloélectronvolts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>mégahertz</numerusform>
            <numerusform>mégahertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>centimetres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>centimètre</numerusform>
            <numerusform>centimètres</numerusform>
        </translation>
    </message>
    <message>
        <source>millimetre</source>
        <translation>millimètre</translation>
    </message>
    <message numerus="yes">
        <source>millimetres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>millimètre</numerusform>
            <numerusform>millimètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilovolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>kilovolt</numerusform>
            <numerusform>kilovolts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>volts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>volt</numerusform>
            <numerusform>volts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tesla</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>tesla</numerusform>
            <numerusform>tesla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>seconde</numerusform>
            <numerusform>secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>mètre</numerusform>
            <numerusform>mètres</numerusform>
        </translation>
    </message>
    <message>
        <source>degree</source>
        <translation>degré</translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>degré</numerusform>
            <numerusform>degrés</numerusform>
        </translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>signe plus</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>signe moins</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>signe égal</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Majuscule</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
    <message>
        <source> plus </source>
        <translation> plus </translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>coulomb par kilogramme</numerusform>
            <numerusform>coulombs par kilogramme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>mètre par seconde</numerusform>
            <numerusform>mètres par seconde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>microseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>microseconde</numerusform>
            <numerusform>microsecondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>nanoseconde</numerusform>
            <numerusform>nanosecondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>mégaélectronvolt</numerusform>
            <numerusform>mégaélectronvolts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>kiloélectronvolt</numerusform>
            <numerusform>kiloélectronvolts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>mégahertz</numerusform>
            <numerusform>mégahertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>centimetres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>centimètre</numerusform>
            <numerusform>centimètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>millimetres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>millimètre</numerusform>
            <numerusform>millimètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilovolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>kilovolt</numerusform>
            <numerusform>kilovolts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>volts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>volt</numerusform>
            <numerusform>volts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tesla</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>tesla</numerusform>
            <numerusform>tesla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>seconde</numerusform>
            <numerusform>secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>mètre</numerusform>
            <numerusform>mètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>degré</numerusform>
            <numerusform>degrés</numerusform>
        </translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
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
        <translation>Vitesse : %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Speed and pause menu</source>
        <translation>Menu des vitesses et de la pause</translation>
    </message>
    <message>
        <source>%1 million metres per second</source>
        <translation>%1 millions de mètres par seconde</translation>
    </message>
    <message>
        <source>Running, B %1</source>
        <translation>Simulation en cours, B %1</translation>
    </message>
    <message>
        <source>Run stopped</source>
        <translation>Simulation arrêtée</translation>
    </message>
    <message>
        <source>Run ended</source>
        <translation>Simulation terminée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Picture cleared</source>
        <translation>Image effacée</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Image enregistrée dans %1</translation>
    </message>
    <message>
        <source>Gap passages: %1, %2</source>
        <translation>Traversées de l&apos;intervalle : %1, %2</translation>
    </message>
    <message>
        <source>Reset starts a new run</source>
        <translation>Effacer prépare une nouvelle simulation</translation>
    </message>
    <message>
        <source>Crossing %1: %2</source>
        <translation>Traversée %1 : %2</translation>
    </message>
    <message>
        <source>Picture cleared, the Run button is on again</source>
        <translation>Image effacée, le bouton Lancer est de nouveau actif</translation>
    </message>
    <message>
        <source>No run is under way; the Run button stays off until Reset</source>
        <translation>Aucune simulation en cours ; le bouton Lancer reste inactif jusqu&apos;à un appui sur Effacer</translation>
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
        <translation>« %1 » n&apos;est pas un nombre de teslas avec au plus deux décimales.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of millimetres.</source>
        <translation>« %1 » n&apos;est pas un nombre entier de millimètres.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of centimetres.</source>
        <translation>« %1 » n&apos;est pas un nombre entier de centimètres.</translation>
    </message>
    <message>
        <source>%1 %2 lies outside %3 to %4 %2.</source>
        <translation>%1 %2 n&apos;est pas compris entre %3 et %4 %2.</translation>
    </message>
    <message>
        <source>The field stays %1 T.</source>
        <translation>Le champ reste à %1 T.</translation>
    </message>
    <message>
        <source>The gap stays %1 mm.</source>
        <translation>L&apos;intervalle reste de %1 mm.</translation>
    </message>
    <message>
        <source>The radius stays %1 cm.</source>
        <translation>Le rayon reste de %1 cm.</translation>
    </message>
    <message>
        <source>Field B:</source>
        <translation>Champ B :</translation>
    </message>
    <message>
        <source>Gap d:</source>
        <translation>Intervalle d :</translation>
    </message>
    <message>
        <source>Dee radius R:</source>
        <translation>Rayon des dees R :</translation>
    </message>
    <message>
        <source>B from the slider</source>
        <translation>B du curseur</translation>
    </message>
    <message>
        <source>The lab&apos;s magnetic field B in tesla</source>
        <translation>Champ magnétique B du laboratoire en teslas</translation>
    </message>
    <message>
        <source>Gap d between the dees in millimetres</source>
        <translation>Intervalle d entre les dees en millimètres</translation>
    </message>
    <message>
        <source>Dee radius R in centimetres</source>
        <translation>Rayon des dees R en centimètres</translation>
    </message>
    <message>
        <source>The run would take more steps than a run may.</source>
        <translation>La simulation demanderait plus de pas qu&apos;il n&apos;est permis.</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>Ce dispositif ne peut pas être simulé.</translation>
    </message>
    <message>
        <source>The apparatus waits until the run has ended.</source>
        <translation>Le dispositif attend la fin de la simulation.</translation>
    </message>
    <message>
        <source>The slider&apos;s fields cannot fly this apparatus; the field stays the lab&apos;s.</source>
        <translation>Les champs du curseur ne permettent pas de simuler ce dispositif ; le champ reste celui du laboratoire.</translation>
    </message>
    <message>
        <source>Magnetic field B from the slider</source>
        <translation>Champ magnétique B donné par le curseur</translation>
    </message>
    <message>
        <source>Magnetic field B: %1 tesla</source>
        <translation>Champ magnétique B : %1 tesla</translation>
    </message>
    <message numerus="yes">
        <source>Gap d: %1 millimetres</source>
        <translation>
            <numerusform>Intervalle d : %1 millimètre</numerusform>
            <numerusform>Intervalle d : %1 millimètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dee radius R: %1 centimetres</source>
        <translation>
            <numerusform>Rayon des dees R : %1 centimètre</numerusform>
            <numerusform>Rayon des dees R : %1 centimètres</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees: the field is too weak or the dees too small.</source>
        <translation>À %1 V, la particule partirait hors des dees : le champ est trop faible ou les dees trop petits.</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster: choose relativity, a weaker field or smaller dees.</source>
        <translation>La particule quitterait les dees à la vitesse de la lumière ou plus vite : choisissez la relativité, un champ plus faible ou des dees plus petits.</translation>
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
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAUVER</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>Image de l&apos;accélérateur</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>Les deux dees vus de dessus, les flèches du champ électrique dans l&apos;intervalle et la trajectoire du proton. Le bouton droit, la touche Menu ou Maj+F10 ouvre un menu pour choisir la vitesse de défilement ou mettre en pause ; les touches 1 à 4 choisissent la vitesse et P met en pause, quelle que soit la commande active</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>Libère le proton et le suit jusqu&apos;à ce qu&apos;il quitte l&apos;image</translation>
    </message>
    <message>
        <source>Ends the run</source>
        <translation>Arrête la simulation</translation>
    </message>
    <message>
        <source>Saves the picture to %1</source>
        <translation>Enregistre l&apos;image dans %1</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>Magnetic field B in tesla</source>
        <translation>Champ magnétique B en teslas</translation>
    </message>
    <message>
        <source>Proton speed</source>
        <translation>Vitesse du proton</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Le dossier %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1.

%2</translation>
    </message>
    <message>
        <source>Steps of 0.01 from %1 to %2 tesla, now %3</source>
        <translation>Pas de 0,01 de %1 à %2 tesla, actuellement %3</translation>
    </message>
    <message>
        <source>B in tesla</source>
        <translation>B en teslas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns the Run button back on</source>
        <translation>Efface l&apos;image, redessine l&apos;appareil et réactive le bouton Lancer</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Ruler: one mark is %1 cm</source>
        <translation>Règle : une graduation vaut %1 cm</translation>
    </message>
    <message>
        <source>Gap not to scale: %1 mm wide</source>
        <translation>Intervalle pas à l&apos;échelle : %1 mm de large</translation>
    </message>
    <message>
        <source>Trail: one turn in %1 drawn</source>
        <translation>Trajectoire : un tour sur %1 tracé</translation>
    </message>
</context>
<context>
    <name>helixar::GeneratorControls</name>
    <message>
        <source>In tune</source>
        <translation>Accordé</translation>
    </message>
    <message>
        <source>Watch the phase: it stays near 0° at every crossing, and the proton leaves the dees.</source>
        <translation>Observez la phase : elle reste proche de 0° à chaque traversée, et le proton sort des dees.</translation>
    </message>
    <message>
        <source>Out of tune by 2%</source>
        <translation>Désaccordé de 2 %</translation>
    </message>
    <message>
        <source>Watch the phase drift by about 3.6° a crossing: the energy rises, then falls back.</source>
        <translation>Observez la phase dériver d’environ 3,6° par traversée : l’énergie monte, puis redescend.</translation>
    </message>
    <message>
        <source>Direct voltage</source>
        <translation>Tension continue</translation>
    </message>
    <message>
        <source>Watch the energy: what one crossing gives, the next takes back; it never passes q·U/2, and the proton drifts out along the gap.</source>
        <translation>Observez l’énergie : ce qu’une traversée donne, la suivante le reprend ; elle ne dépasse jamais q·U/2, et le proton dérive le long de l’intervalle jusqu’à sortir.</translation>
    </message>
    <message>
        <source>Relativity at a fixed frequency</source>
        <translation>Relativité à fréquence fixe</translation>
    </message>
    <message>
        <source>Watch the highest energy: the heavier proton falls behind the generator and stops near 1.6 MeV.</source>
        <translation>Observez l’énergie maximale : le proton, plus lourd, prend du retard sur le générateur et plafonne vers 1,6 MeV.</translation>
    </message>
    <message>
        <source>The isochronous cure</source>
        <translation>Solution : cyclotron isochrone</translation>
    </message>
    <message>
        <source>Watch the revolution frequency: a field growing with the radius keeps it at q·B/(2π·m).</source>
        <translation>Observez la fréquence de révolution : un champ qui croît avec le rayon la maintient à q·B/(2π·m).</translation>
    </message>
    <message>
        <source>The synchrocyclotron cure</source>
        <translation>Solution : synchrocyclotron</translation>
    </message>
    <message>
        <source>Watch the revolution frequency fall: the generator follows it down, and the proton leaves.</source>
        <translation>Observez la fréquence de révolution baisser : le générateur la suit, et le proton sort.</translation>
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
        <translation>Suit la particule</translation>
    </message>
    <message>
        <source>Sinusoidal</source>
        <translation>Sinusoïdal</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Generator frequency in megahertz</source>
        <translation>Fréquence du générateur en mégahertz</translation>
    </message>
    <message>
        <source>Tune the frequency to the cyclotron frequency</source>
        <translation>Accorder la fréquence sur la fréquence cyclotron</translation>
    </message>
    <message>
        <source>φ₀ [°]:</source>
        <translation>φ₀ [°] :</translation>
    </message>
    <message>
        <source>Starting phase in degrees</source>
        <translation>Phase initiale en degrés</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Isochronous: B grows with γ(r)</source>
        <translation>Isochrone : B croît avec γ(r)</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Synchrocyclotron: f follows the energy</source>
        <translation>Synchrocyclotron : f suit l’énergie</translation>
    </message>
    <message>
        <source>Generator phase at the last crossing:</source>
        <translation>Phase du générateur à la dernière traversée :</translation>
    </message>
    <message>
        <source>Highest energy so far:</source>
        <translation>Énergie maximale jusqu’ici :</translation>
    </message>
    <message>
        <source>Revolution frequency:</source>
        <translation>Fréquence de révolution :</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>This generator cannot fly in this apparatus: the particle would reach the speed of light or need too many steps.</source>
        <translation>Ce générateur ne peut pas fonctionner dans cet appareil : la particule atteindrait la vitesse de la lumière ou demanderait trop de pas.</translation>
    </message>
    <message>
        <source>The window&apos;s model flies: the field in the gap always speeds the particle up.</source>
        <translation>C’est le modèle de la fenêtre principale qui est simulé : le champ dans l’intervalle accélère toujours la particule.</translation>
    </message>
    <message>
        <source>A real cyclotron flies: B = %1 T in the dees and the gap, d = %2 mm, R = %3 cm, for at most %4 µs.</source>
        <translation>Simulation d’un cyclotron réel : B = %1 T dans les dees et l’intervalle, d = %2 mm, R = %3 cm, pendant %4 µs au plus.</translation>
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
        <translation>arrêté</translation>
    </message>
    <message>
        <source>left the dees</source>
        <translation>est sorti des dees</translation>
    </message>
    <message>
        <source>still inside after %1 µs: out of step with the generator</source>
        <translation>toujours à l’intérieur après %1 µs : déphasé par rapport au générateur</translation>
    </message>
    <message>
        <source>Generator:</source>
        <translation>Générateur :</translation>
    </message>
    <message>
        <source>f [MHz]:</source>
        <translation>f [MHz] :</translation>
    </message>
    <message>
        <source>Tune to q·B/(2π·m)</source>
        <translation>Accorder sur q·B/(2π·m)</translation>
    </message>
    <message>
        <source>Relativity</source>
        <translation>Relativité</translation>
    </message>
    <message>
        <source>Field profile:</source>
        <translation>Profil du champ :</translation>
    </message>
    <message>
        <source>Frequency programme:</source>
        <translation>Programme de fréquence :</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>still in the gap after %1 µs: it never reached a dee</source>
        <translation>toujours dans l’intervalle après %1 µs : n’a atteint aucun dee</translation>
    </message>
    <message>
        <source>still inside the dees after %1 µs</source>
        <translation>toujours dans les dees après %1 µs</translation>
    </message>
</context>
<context>
    <name>helixar::HelpWindow</name>
    <message>
        <source>%1 (on the picture)</source>
        <translation>%1 (sur l&apos;image)</translation>
    </message>
    <message>
        <source>Helixar</source>
        <translation>Helixar</translation>
    </message>
    <message>
        <source>Helixar shows a proton in a cyclotron, seen from above: two hollow D-shaped electrodes, the dees (shaded grey), face each other across a narrow gap. A magnetic field B stands perpendicular to the picture, into it. A voltage U across the gap speeds the proton up at every crossing. The proton starts at rest in the middle of the gap; its path, drawn in blue, is a growing spiral until it leaves the dees and flies off straight.</source>
        <translation>Helixar montre un proton dans un cyclotron, vu de dessus : deux électrodes creuses en forme de D, les dees (grisés), se font face de part et d&apos;autre d&apos;un étroit intervalle. Un champ magnétique B est perpendiculaire au plan de l&apos;image et orienté vers l&apos;arrière. Une tension U appliquée entre les dees accélère le proton à chaque traversée de l&apos;intervalle. Le proton part sans vitesse initiale du milieu de l&apos;intervalle ; sa trajectoire, tracée en bleu, est une spirale qui s&apos;élargit jusqu&apos;à ce qu&apos;il sorte des dees et poursuive en ligne droite.</translation>
    </message>
    <message>
        <source>The eleven magenta arrows in the gap show the direction of the electric field that speeds the proton up: up while it is in the right half, down in the left half. The black scale along the middle of the gap is in centimetres. The readout beside the picture gives the proton&apos;s speed in millions of metres a second.</source>
        <translation>Les onze flèches magenta dans l&apos;intervalle indiquent le sens du champ électrique qui accélère le proton : vers le haut quand il est dans la moitié droite, vers le bas dans la moitié gauche. L&apos;échelle noire, le long du milieu de l&apos;intervalle, est graduée en centimètres. L&apos;affichage à côté de l&apos;image donne la vitesse du proton en millions de mètres par seconde.</translation>
    </message>
    <message>
        <source>The physics</source>
        <translation>La physique</translation>
    </message>
    <message>
        <source>Inside a dee only the magnetic field acts. Its force q·v·B stands at right angles to the motion, so the proton keeps its speed and turns on a circle of radius r = m·v / (q·B). A half-turn takes T = π·m / (q·B), the same at every speed: this is why a cyclotron can drive its gap at one fixed frequency.</source>
        <translation>À l&apos;intérieur d&apos;un dee, seul le champ magnétique agit. La force magnétique, de valeur q·v·B, est perpendiculaire à la vitesse : le proton garde une vitesse de valeur constante et décrit un cercle de rayon r = m·v / (q·B). Un demi-tour dure T = π·m / (q·B), quelle que soit la vitesse : c&apos;est pourquoi un cyclotron peut appliquer entre ses dees une tension alternative de fréquence fixe.</translation>
    </message>
    <message>
        <source>In the gap only the electric field U/d acts. Every crossing adds the energy q·U, the first one, from the middle of the gap, half of it; so after n passages ½·m·v² = q·U·(n − ½). A faster proton turns on a wider circle, until the radius reaches the dees&apos; radius R and it leaves with about v = q·B·R / m. A stronger field gives tighter circles, more crossings and a faster proton: at 0.10 T it leaves after 8 passages at 2.68×10⁶ m/s, at 0.20 T after 32 at 5.48×10⁶ m/s.</source>
        <translation>Dans l&apos;intervalle, seul le champ électrique U/d agit. Chaque traversée apporte l&apos;énergie q·U ; la première, qui part du milieu de l&apos;intervalle, n&apos;en apporte que la moitié. Après n traversées, ½·m·v² = q·U·(n − ½). Plus le proton est rapide, plus son cercle est grand, jusqu&apos;à ce que le rayon atteigne le rayon R des dees : le proton sort alors avec une vitesse d&apos;environ v = q·B·R / m. Un champ plus intense donne des cercles plus serrés, davantage de traversées et un proton plus rapide : à 0,10 T, il sort après 8 traversées à 2,68×10⁶ m/s ; à 0,20 T, après 32 traversées à 5,48×10⁶ m/s.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the picture.</source>
        <translation>Libère le proton et le suit jusqu&apos;à ce qu&apos;il quitte l&apos;image.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>Ends the run. RUN stays off until RESET.</source>
        <translation>Arrête la simulation. LANCER reste inactif jusqu&apos;à EFFACER.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>Clears the picture and draws the apparatus afresh; turns RUN back on, also during a run, so that a second proton can be started.</source>
        <translation>Efface l&apos;image et redessine l&apos;appareil ; réactive LANCER, même pendant une simulation, pour pouvoir lancer un second proton.</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>The slider sets the magnetic field from 0.10 to 0.20 T between runs.</source>
        <translation>Le curseur règle le champ magnétique de 0,10 à 0,20 T entre les simulations.</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAUVER</translation>
    </message>
    <message>
        <source>Writes the picture to Helixar.jpeg (a Windows bitmap) in the folder Helixar was started from, now %1, replacing the last one.</source>
        <translation>Enregistre l&apos;image dans le fichier Helixar.jpeg (au format bitmap Windows), dans le dossier à partir duquel Helixar a été lancé (actuellement %1), en remplaçant le fichier précédent.</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Quitte le programme.</translation>
    </message>
    <message>
        <source>The right mouse button on the picture opens its menu: the speeds, pause, step, saving as, this help and About. &quot;Save picture as&quot; offers a PNG or BMP file in your Pictures folder, now %1, and can add a caption with the apparatus and the run&apos;s result.</source>
        <translation>Le bouton droit de la souris sur l&apos;image ouvre son menu : les vitesses, la pause, l&apos;avance pas à pas, « Enregistrer l&apos;image sous… », cette aide et « À propos ». « Enregistrer l&apos;image sous… » propose d&apos;enregistrer un fichier PNG ou BMP dans votre dossier Images (actuellement %1) et peut ajouter une légende avec l&apos;appareil et le résultat de la simulation.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Vitesses</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Move between the controls.</source>
        <translation>Passer d&apos;une commande à l&apos;autre.</translation>
    </message>
    <message>
        <source>Press the focused button.</source>
        <translation>Appuyer sur le bouton qui a le focus.</translation>
    </message>
    <message>
        <source>Move the field slider when it has the focus.</source>
        <translation>Déplacer le curseur du champ quand il a le focus.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu when it has the focus.</source>
        <translation>Ouvrir le menu de l&apos;image quand elle a le focus.</translation>
    </message>
    <message>
        <source>Helixar Help</source>
        <translation>Aide de Helixar</translation>
    </message>
    <message>
        <source>Helixar %1</source>
        <translation>Helixar %1</translation>
    </message>
    <message>
        <source>A proton accelerated in a two-dee circular accelerator, for the classroom.</source>
        <translation>Un proton accéléré dans un accélérateur circulaire à deux dees, pour la classe.</translation>
    </message>
    <message>
        <source>Source: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Code source : &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>À propos de Helixar</translation>
    </message>
    <message>
        <source>The motion is computed in time steps of 2×10⁻¹⁰ s. The apparatus: U = 5000 V, a gap of d = 4 cm, dees of radius R = 30 cm, B from 0.10 to 0.20 T. The window&apos;s proton has the designed q/m of 95 659 000 C/kg, about 0.14% below today&apos;s measured value; the model is classical, without relativity, which at these speeds would change the half-turn by less than 0.02%.</source>
        <translation>Le mouvement est calculé par pas de temps de 2×10⁻¹⁰ s. L&apos;appareil : U = 5000 V, un intervalle de d = 4 cm, des dees de rayon R = 30 cm, B de 0,10 à 0,20 T. Le proton de la fenêtre a, par conception, un rapport q/m de 95 659 000 C/kg, inférieur d&apos;environ 0,14 % à la valeur mesurée aujourd&apos;hui ; le modèle est classique (non relativiste) : à ces vitesses, la relativité modifierait la durée du demi-tour de moins de 0,02 %.</translation>
    </message>
    <message>
        <source>Helixar is free software: you may share and change it under the GNU General Public License, version 3 or any later version (%1). It comes with no warranty.</source>
        <translation>Helixar est un logiciel libre : vous pouvez le redistribuer et le modifier selon les termes de la licence publique générale GNU (GNU General Public License), version 3 ou toute version ultérieure (%1). Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>The licence: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Le texte de la licence : &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>Le laboratoire</translation>
    </message>
    <message>
        <source>While the spiral grows the lab shows the gap passages, the kinetic energy, the orbit radius m·v/(q·B), the last half-turn beside π·m/(q·B), the cyclotron frequency q·B/(2π·m), the flight time and the speed. Beside the final energy stands q²·B²·R²/(2·m), the energy of an arc as wide as the dees: the particle leaves from its last arc, a little inside R, and so with less. Twice the voltage gives about half the passages, and where the last arc then lies decides the final energy.</source>
        <translation>Pendant que la spirale grandit, le laboratoire affiche les traversées de l&apos;intervalle, l&apos;énergie cinétique, le rayon de l&apos;orbite m·v/(q·B), le dernier demi-tour à côté de π·m/(q·B), la fréquence cyclotron q·B/(2π·m), le temps de vol et la vitesse. À côté de l&apos;énergie finale figure q²·B²·R²/(2·m), l&apos;énergie d&apos;un arc aussi large que les dees : la particule sort depuis son dernier arc, un peu à l&apos;intérieur de R, donc avec moins d&apos;énergie. Une tension double donne environ deux fois moins de traversées, et la position du dernier arc décide alors de l&apos;énergie finale.</translation>
    </message>
    <message>
        <source>The charts show the energy after each passage beside q·U·(n − ½), and the time of each half-turn beside π·m/(q·B). The last four runs stay behind the newest, each in a colour and marker of its own, with their numbers in a table, until &quot;Clear earlier runs&quot;. &quot;Export table…&quot; writes the passages as CSV, after lines starting with # that say what was flown; &quot;Export figure…&quot; writes the orbit and both charts as SVG or PNG.</source>
        <translation>Les graphiques montrent l&apos;énergie après chaque traversée à côté de q·U·(n − ½), et la durée de chaque demi-tour à côté de π·m/(q·B). Les quatre dernières simulations restent derrière la plus récente, chacune avec sa couleur et son symbole, leurs valeurs dans un tableau, jusqu&apos;à « Effacer les simulations précédentes ». « Exporter le tableau… » écrit les traversées en CSV, après des lignes commençant par # qui disent ce qui a été simulé ; « Exporter la figure… » écrit l&apos;orbite et les deux graphiques en SVG ou PNG.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right moves the proton on to its next gap crossing and pauses it there, whichever control but the slider has the focus. The picture&apos;s upper left corner shows the pause and a slower speed. The speed chosen last holds at the next start.</source>
        <translation>Une pause fige le proton et son image. Pendant une simulation, la touche flèche droite fait avancer le proton jusqu&apos;à sa prochaine traversée de l&apos;intervalle et l&apos;y arrête, quel que soit le contrôle qui a le focus, sauf le curseur. Le coin supérieur gauche de l&apos;image signale la pause et toute vitesse ralentie. La dernière vitesse choisie est conservée au démarrage suivant.</translation>
    </message>
    <message>
        <source>Raise or lower the field by 0.01 T when the slider has the focus.</source>
        <translation>Augmenter ou diminuer le champ de 0,01 T quand le curseur a le focus.</translation>
    </message>
    <message>
        <source>Raise or lower the field by ten steps, 0.10 T, when the slider has the focus.</source>
        <translation>Augmenter ou diminuer le champ de dix crans, 0,10 T, quand le curseur a le focus.</translation>
    </message>
    <message>
        <source>Set the field to 0.10 T or 0.20 T when the slider has the focus.</source>
        <translation>Régler le champ sur 0,10 T ou 0,20 T quand le curseur a le focus.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Gauche, Droite</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Haut, Bas</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Page précédente, Page suivante</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Maj+F10</translation>
    </message>
    <message>
        <source>The lab (the key L, or &quot;Lab…&quot; in the picture&apos;s menu) opens beside the picture for the questions a class asks: twice the voltage? a deuteron? an alpha particle? Between runs it chooses the particle, the dee voltage U, and the field B (the slider&apos;s or its own), the gap d and the dees&apos; radius R; while the lab sets the field, the slider is off. &quot;Proton (the window&apos;s)&quot; is the window&apos;s own proton, with the designed q/m; the other particles have CODATA 2018&apos;s values. L again, or &quot;Close the lab&quot;, gives the window back as it was.</source>
        <translation>Le laboratoire (la touche L, ou « Laboratoire… » dans le menu de l&apos;image) s&apos;ouvre à côté de l&apos;image pour les questions que pose une classe : une tension double ? un deutéron ? une particule alpha ? Entre deux simulations, il choisit la particule, la tension accélératrice U, ainsi que le champ B (celui du curseur ou le sien), l&apos;intervalle d et le rayon des dees R ; tant que le laboratoire fixe le champ, le curseur est inactif. « Proton (fenêtre principale) » est le proton du programme, avec le q/m prévu ; les autres particules ont les valeurs CODATA 2018. L de nouveau, ou « Fermer le laboratoire », rend la fenêtre telle qu&apos;elle était.</translation>
    </message>
    <message>
        <source>In a real cyclotron the energy at the dees&apos; edge takes the field there, B(R): B in the uniform field, B·γ(R) in the isochronous one. Flown with relativity, it is √((q·B(R)·R·c)² + (m·c²)²) − m·c², the kinetic energy of the momentum q·B(R)·R, which lies below q²·B(R)²·R²/(2·m).</source>
        <translation>Dans un vrai cyclotron, l’énergie au bord des dees prend le champ à cet endroit, B(R) : B dans le champ uniforme, B·γ(R) dans le champ isochrone. Avec la relativité, elle vaut √((q·B(R)·R·c)² + (m·c²)²) − m·c², l’énergie cinétique de la quantité de mouvement q·B(R)·R, qui reste sous q²·B(R)²·R²/(2·m).</translation>
    </message>
</context>
<context>
    <name>helixar::LabEntry</name>
    <message>
        <source>Lab…</source>
        <translation>Laboratoire…</translation>
    </message>
</context>
<context>
    <name>helixar::LabWindow</name>
    <message>
        <source>“%1” is not a whole number of volts.</source>
        <translation>« %1 » n&apos;est pas un nombre entier de volts.</translation>
    </message>
    <message>
        <source>%1 V lies outside %2 to %3 V.</source>
        <translation>%1 V n&apos;est pas compris entre %2 et %3 V.</translation>
    </message>
    <message>
        <source>The voltage stays %1 V.</source>
        <translation>La tension reste à %1 V.</translation>
    </message>
    <message>
        <source>Proton (the window&apos;s)</source>
        <translation>Proton (fenêtre principale)</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Proton</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Deutéron</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Particule alpha</translation>
    </message>
    <message>
        <source>At %1 V the run would take more steps than a run may.</source>
        <translation>À %1 V, la simulation demanderait plus de pas de calcul que le maximum autorisé.</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>Ce réglage de l&apos;appareil ne peut pas être simulé.</translation>
    </message>
    <message>
        <source>Helixar lab</source>
        <translation>Laboratoire Helixar</translation>
    </message>
    <message>
        <source>Particle</source>
        <translation>Particule</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Dee voltage U:</source>
        <translation>Tension accélératrice U :</translation>
    </message>
    <message>
        <source>Dee voltage U</source>
        <translation>Tension accélératrice U</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>La simulation</translation>
    </message>
    <message>
        <source>Clear earlier runs</source>
        <translation>Effacer les simulations précédentes</translation>
    </message>
    <message>
        <source>Export table…</source>
        <translation>Exporter le tableau…</translation>
    </message>
    <message>
        <source>Export figure…</source>
        <translation>Exporter la figure…</translation>
    </message>
    <message>
        <source>Energy after each gap passage</source>
        <translation>Énergie après chaque traversée de l&apos;intervalle</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>Durée de chaque demi-tour</translation>
    </message>
    <message>
        <source>Gap passages</source>
        <translation>Traversées de l&apos;intervalle</translation>
    </message>
    <message>
        <source>Kinetic energy</source>
        <translation>Énergie cinétique</translation>
    </message>
    <message>
        <source>Orbit radius</source>
        <translation>Rayon de l&apos;orbite</translation>
    </message>
    <message>
        <source>Last half-turn</source>
        <translation>Dernier demi-tour</translation>
    </message>
    <message>
        <source>Cyclotron frequency</source>
        <translation>Fréquence cyclotron</translation>
    </message>
    <message>
        <source>Flight time</source>
        <translation>Temps de vol</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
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
        <translation>%1 :</translation>
    </message>
    <message>
        <source>– (ideal %1 ns)</source>
        <translation>– (idéal %1 ns)</translation>
    </message>
    <message>
        <source>%1 ns (ideal %2 ns)</source>
        <translation>%1 ns (idéal %2 ns)</translation>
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
        <translation>Le choix sera appliqué à la fin de la simulation.</translation>
    </message>
    <message>
        <source>Export the figure</source>
        <translation>Exporter la figure</translation>
    </message>
    <message>
        <source>SVG figure (*.svg)</source>
        <translation>Figure SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Export the passage table</source>
        <translation>Exporter le tableau des traversées</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.

%2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.

%2</translation>
    </message>
    <message>
        <source>At %1 V the %2 would start outside the dees at the weakest field; at most %3 V.</source>
        <translation>À %1 V, la particule (%2) partirait hors des dees avec le champ le plus faible ; tension maximale : %3 V.</translation>
    </message>
    <message>
        <source>No earlier runs</source>
        <translation>Aucune simulation précédente</translation>
    </message>
    <message>
        <source>Earlier runs: %1</source>
        <translation>Simulations précédentes : %1</translation>
    </message>
    <message>
        <source>At the dees&apos; edge</source>
        <translation>Au bord des dees</translation>
    </message>
    <message>
        <source>The window&apos;s proton flies with the charge-to-mass ratio of the design, 95 659 000 C/kg; the other particles with CODATA 2018&apos;s values.</source>
        <translation>Le proton de la fenêtre principale a la charge massique du programme, 95 659 000 C/kg ; les autres particules, celles de CODATA 2018.</translation>
    </message>
    <message>
        <source>It left from its last arc at r = %1 cm, inside R = %2 cm, so with less energy.</source>
        <translation>Elle est sortie depuis son dernier arc, de rayon r = %1 cm, à l&apos;intérieur de R = %2 cm, donc avec moins d&apos;énergie.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 passages, %3, %4, %5</source>
        <translation>
            <numerusform>%1 : %2 traversée, %3, %4, %5</numerusform>
            <numerusform>%1 : %2 traversées, %3, %4, %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Earlier runs</source>
        <translation>Simulations précédentes</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Traversées</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>This run flies %1 V; the %2 V entered is taken when it has ended.</source>
        <translation>Cette simulation se fait à %1 V ; les %2 V saisis s&apos;appliqueront à sa fin.</translation>
    </message>
    <message>
        <source>Close the lab</source>
        <translation>Fermer le laboratoire</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Générateur</translation>
    </message>
    <message>
        <source>Scroll the pages left</source>
        <translation>Faire défiler les pages vers la gauche</translation>
    </message>
    <message>
        <source>Scroll the pages right</source>
        <translation>Faire défiler les pages vers la droite</translation>
    </message>
    <message>
        <source>%1: 1 passage, %2, %3, %4</source>
        <translation>%1 : 1 traversée, %2, %3, %4</translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees of this apparatus.</source>
        <translation>À %1 V, la particule partirait hors des dees de ce dispositif.</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster.</source>
        <translation>La particule quitterait les dees à la vitesse de la lumière ou plus vite.</translation>
    </message>
    <message>
        <source>Phase and voltage</source>
        <translation>Phase et tension</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>Phase du générateur à chaque traversée</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>Tension du générateur U(t)</translation>
    </message>
    <message>
        <source>Lab closed</source>
        <translation>Laboratoire fermé</translation>
    </message>
</context>
<context>
    <name>helixar::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>helixar::PaceMenu</name>
    <message>
        <source>%1 µs of flight a second</source>
        <translation>%1 µs de vol par seconde</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Vitesse maximale</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step to the next gap crossing</source>
        <translation>Avancer jusqu&apos;à la prochaine traversée</translation>
    </message>
    <message>
        <source>Stepping to the next gap crossing</source>
        <translation>Avance jusqu&apos;à la prochaine traversée</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>%1 microseconds of flight a second</source>
        <translation>%1 microsecondes de vol par seconde</translation>
    </message>
    <message>
        <source>1 microsecond of flight a second</source>
        <translation>1 microseconde de vol par seconde</translation>
    </message>
</context>
<context>
    <name>helixar::PictureCommands</name>
    <message>
        <source>Save picture as…</source>
        <translation>Enregistrer l&apos;image sous…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>À propos de Helixar</translation>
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
        <translation>Deutéron</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Particule alpha</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 traversée de l&apos;intervalle</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>%1 traversée de l&apos;intervalle</numerusform>
            <numerusform>%1 traversées de l&apos;intervalle</numerusform>
        </translation>
    </message>
    <message>
        <source>No run on this picture yet</source>
        <translation>Pas encore de simulation sur cette image</translation>
    </message>
    <message>
        <source>%1, final speed %2</source>
        <translation>%1, vitesse finale %2</translation>
    </message>
    <message>
        <source>Run in progress: %1 so far, speed %2</source>
        <translation>Simulation en cours : %1 pour l&apos;instant, vitesse %2</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Windows bitmap (*.bmp)</source>
        <translation>Image bitmap Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
    <message>
        <source>Add a caption with the apparatus and the run&apos;s result</source>
        <translation>Ajouter une légende avec l&apos;appareil et le résultat de la simulation</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Image enregistrée dans %1</translation>
    </message>
</context>
<context>
    <name>helixar::ZoomMenu</name>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
</context>
</TS>
