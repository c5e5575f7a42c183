<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Captions</name>
    <message>
        <source>V = %1E06 m / s</source>
        <translation>V = %1E06 m / s</translation>
    </message>
    <message>
        <source>ACCELERATION OF A PROTON</source>
        <translation>ACCELERAZIONE DI UN PROTONE</translation>
    </message>
    <message>
        <source>ACCELERATION OF A DEUTERON</source>
        <translation>ACCELERAZIONE DI UN DEUTONE</translation>
    </message>
    <message>
        <source>ACCELERATION OF AN ALPHA PARTICLE</source>
        <translation>ACCELERAZIONE DI UNA PARTICELLA ALFA</translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>d (DEES) = %1 cm</source>
        <translation>d (D-D) = %1 cm</translation>
    </message>
    <message>
        <source>Radius: %1 cm</source>
        <translation>Raggio: %1 cm</translation>
    </message>
    <message numerus="yes">
        <source>U = %1 volts</source>
        <translation>
            <numerusform>U = %1 volt</numerusform>
            <numerusform>U = %1 volt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 centimetres</source>
        <translation>
            <numerusform>d, la larghezza della fessura tra i D, = %1 centimetro</numerusform>
            <numerusform>d, la larghezza della fessura tra i D, = %1 centimetri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Radius: %1 centimetres</source>
        <translation>
            <numerusform>Raggio: %1 centimetro</numerusform>
            <numerusform>Raggio: %1 centimetri</numerusform>
        </translation>
    </message>
    <message>
        <source>d (DEES) = %1 mm</source>
        <translation>d (D-D) = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 millimetres</source>
        <translation>
            <numerusform>d, la larghezza della fessura tra i D, = %1 millimetro</numerusform>
            <numerusform>d, la larghezza della fessura tra i D, = %1 millimetri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Orbit in the apparatus</source>
        <translation>Traiettoria nell&apos;apparato</translation>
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
        <translation>Energia dopo ogni passaggio nella fessura</translation>
    </message>
    <message>
        <source>gap passage n</source>
        <translation>passaggio n</translation>
    </message>
    <message>
        <source>kinetic energy (keV)</source>
        <translation>energia cinetica (keV)</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simulata</translation>
    </message>
    <message>
        <source>ideal q·U·(n − ½)</source>
        <translation>ideale q·U·(n − ½)</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>Durata di ogni mezzo giro</translation>
    </message>
    <message>
        <source>half-turn</source>
        <translation>mezzo giro</translation>
    </message>
    <message>
        <source>time (ns)</source>
        <translation>tempo (ns)</translation>
    </message>
    <message>
        <source>no complete half-turn</source>
        <translation>nessun mezzo giro completo</translation>
    </message>
    <message>
        <source>ideal π·m/(q·B) = %1 ns</source>
        <translation>ideale π·m/(q·B) = %1 ns</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>Fase del generatore a ogni passaggio</translation>
    </message>
    <message>
        <source>phase (degrees)</source>
        <translation>fase (gradi)</translation>
    </message>
    <message>
        <source>no crossing of the gap&apos;s middle</source>
        <translation>nessun passaggio per il centro della fessura</translation>
    </message>
    <message>
        <source>accelerating peak, 0°</source>
        <translation>massimo accelerante, 0°</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>Tensione del generatore U(t)</translation>
    </message>
    <message>
        <source>flight time (µs)</source>
        <translation>tempo di volo (µs)</translation>
    </message>
    <message>
        <source>U (kV)</source>
        <translation>U (kV)</translation>
    </message>
    <message>
        <source>crossing of the gap&apos;s middle</source>
        <translation>passaggio per il centro della fessura</translation>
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
        <translation>Il generatore, la fase e i rimedi</translation>
    </message>
    <message>
        <source>The lab chooses the generator that drives the gap. &quot;Follows the particle&quot; is the window&apos;s own: the field in the gap always points the way that speeds the particle up, like an ideal switch. &quot;Sinusoidal&quot; gives U(t) = U·cos(2π·f·t + φ₀), t the flight time since the release; &quot;Direct&quot; keeps U constant. With either, or with relativity, a field profile or a frequency programme, a real cyclotron flies: the field B fills the dees and the gap, the particle moves under both fields in the gap, and the run ends when it leaves or at a time limit.</source>
        <translation>Il laboratorio sceglie il generatore che alimenta la fessura. «Segue la particella» è quello della finestra: il campo nella fessura punta sempre nel verso che accelera la particella, come un commutatore ideale. «Sinusoidale» dà U(t) = U·cos(2π·f·t + φ₀), t il tempo di volo dal rilascio; «Continua» tiene U costante. Con uno dei due, o con la relatività, un profilo di campo o un programma di frequenza, vola un ciclotrone reale: il campo B riempie i dee e la fessura, la particella vi si muove sotto entrambi i campi, e la simulazione finisce quando esce o a un tempo limite.</translation>
    </message>
    <message>
        <source>The phase of a crossing is the generator&apos;s phase as the particle crosses the middle of the gap, from the accelerating peak: at 0° it gains the whole q·U, at 90° nothing, beyond that it loses. It stays in step when f is the revolution frequency f = q·B / (2π·m), which the Tune button sets. Out of tune by δ = f / f₀ − 1, the phase moves by about 180°·δ at every crossing: the energy rises to a highest value and falls back. Under a direct voltage, what one crossing gives the next takes back, so the energy never passes q·U / 2.</source>
        <translation>La fase di un attraversamento è quella del generatore quando la particella attraversa il centro della fessura, misurata dal massimo accelerante: a 0° guadagna tutto q·U, a 90° niente, oltre perde. Resta in sintonia quando f è la frequenza di rivoluzione f = q·B / (2π·m), che il pulsante di sintonia imposta. Fuori sintonia di δ = f / f₀ − 1, la fase si sposta di circa 180°·δ a ogni attraversamento: l’energia sale fino a un massimo e ridiscende. Con una tensione continua ciò che un attraversamento dà il successivo lo riprende, e l’energia non supera mai q·U / 2.</translation>
    </message>
    <message>
        <source>With relativity the momentum γ·m·v obeys the force, with γ = 1 / √(1 − v² / c²), and the kinetic energy is (γ − 1)·m·c². The half-turn grows to γ·π·m / (q·B), so at a fixed frequency the particle falls behind the generator. Its highest energy is about √(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ the phase after the first crossing: near 1.6 MeV for a proton at 1 T and 5 kV.</source>
        <translation>Con la relatività la quantità di moto γ·m·v obbedisce alla forza, con γ = 1 / √(1 − v² / c²), e l’energia cinetica è (γ − 1)·m·c². Il mezzo giro dura γ·π·m / (q·B), quindi a frequenza fissa la particella resta indietro rispetto al generatore. La sua energia massima è circa √(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ la fase dopo il primo attraversamento: vicino a 1,6 MeV per un protone a 1 T e 5 kV.</translation>
    </message>
    <message>
        <source>Real machines cure it in two ways. An isochronous cyclotron lets the field grow with the radius, B(r) = B·γ(r), so that the half-turn stays π·m / (q·B) at every energy. A synchrocyclotron lowers its frequency as the particle gains energy, f = q·B / (2π·γ·m). Either way the proton leaves the dees with the energy of the momentum q·B·R.</source>
        <translation>Le macchine reali vi rimediano in due modi. Un ciclotrone isocrono fa crescere il campo con il raggio, B(r) = B·γ(r), così che il mezzo giro duri π·m / (q·B) a ogni energia. Un sincrociclotrone abbassa la sua frequenza man mano che la particella guadagna energia, f = q·B / (2π·γ·m). In entrambi i casi il protone esce dai dee con l’energia della quantità di moto q·B·R.</translation>
    </message>
    <message>
        <source>The presets set the particle, the voltage, the apparatus and the generator for one lesson each and say in one line what to watch. The lab says which apparatus flies, and the window&apos;s captions show its field, gap and radius; a dee radius above 30 cm is drawn smaller, to fit the picture.</source>
        <translation>I preset impostano particella, tensione, apparato e generatore per una lezione ciascuno e dicono in una riga cosa osservare. Il laboratorio dice quale apparato vola, e le didascalie della finestra ne mostrano campo, fessura e raggio; un raggio dei dee oltre 30 cm è disegnato più piccolo, per stare nell’immagine.</translation>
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
        <translation>Il protone della finestra principale</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Protone</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Deutone</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Particella alfa</translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, left at %5 million metres per second</source>
        <translation>%1, %2 volt: %3, %4 kiloelettronvolt, velocità di uscita %5 milioni di metri al secondo</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 passaggio nella fessura</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>%1 passaggio nella fessura</numerusform>
            <numerusform>%1 passaggi nella fessura</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy after each gap passage: no passage yet</source>
        <translation>Energia dopo ogni passaggio nella fessura: ancora nessun passaggio</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts below the ideal line at every passage</source>
        <translation>a ogni passaggio %1 kiloelettronvolt sotto la retta ideale</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts below the ideal line</source>
        <translation>da %1 a %2 kiloelettronvolt sotto la retta ideale</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts above the ideal line at every passage</source>
        <translation>a ogni passaggio %1 kiloelettronvolt sopra la retta ideale</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts above the ideal line</source>
        <translation>da %1 a %2 kiloelettronvolt sopra la retta ideale</translation>
    </message>
    <message>
        <source>within %1 kiloelectronvolts of the ideal line at every passage</source>
        <translation>a ogni passaggio entro %1 kiloelettronvolt dalla retta ideale</translation>
    </message>
    <message>
        <source>Energy after each gap passage: %1, from %2 to %3 kiloelectronvolts, %4</source>
        <translation>Energia dopo ogni passaggio nella fessura: %1, da %2 a %3 kiloelettronvolt, %4</translation>
    </message>
    <message>
        <source>1 passage</source>
        <translation>1 passaggio</translation>
    </message>
    <message numerus="yes">
        <source>%1 passages</source>
        <translation>
            <numerusform>%1 passaggio</numerusform>
            <numerusform>%1 passaggi</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: no whole half-turn yet; the ideal is %1 nanoseconds</source>
        <translation>Durata di ogni mezzo giro: ancora nessun mezzo giro completo; quella ideale è di %1 nanosecondi</translation>
    </message>
    <message>
        <source>1 half-turn</source>
        <translation>1 mezzo giro</translation>
    </message>
    <message numerus="yes">
        <source>%1 half-turns</source>
        <translation>
            <numerusform>%1 mezzo giro</numerusform>
            <numerusform>%1 mezzi giri</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: %1 of %2 nanoseconds; the ideal is %3 nanoseconds</source>
        <translation>Durata di ogni mezzo giro: %1 di %2 nanosecondi; quella ideale è di %3 nanosecondi</translation>
    </message>
    <message>
        <source>Time of each half-turn: %1, from %2 to %3 nanoseconds, the last %4; the ideal is %5 nanoseconds</source>
        <translation>Durata di ogni mezzo giro: %1, da %2 a %3 nanosecondi, l&apos;ultimo %4; quella ideale è di %5 nanosecondi</translation>
    </message>
    <message>
        <source>Figure exported to %1</source>
        <translation>Figura esportata in %1</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabella esportata in %1</translation>
    </message>
    <message numerus="yes">
        <source>Dee voltage: %1 volts</source>
        <translation>
            <numerusform>Tensione di accelerazione: %1 volt</numerusform>
            <numerusform>Tensione di accelerazione: %1 volt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, at %5 million metres per second</source>
        <translation>%1, %2 volt: %3, %4 kiloelettronvolt, a %5 milioni di metri al secondo</translation>
    </message>
    <message>
        <source>Generator phase at each passage: no crossing of the gap&apos;s middle yet</source>
        <translation>Fase del generatore a ogni passaggio: ancora nessun passaggio per il centro della fessura</translation>
    </message>
    <message>
        <source>Generator phase at each passage: %1, from %2 to %3 degrees, the last %4 degrees; 0 degrees is the accelerating peak</source>
        <translation>Fase del generatore a ogni passaggio: %1, da %2 a %3 gradi, l&apos;ultimo a %4 gradi; 0 gradi è il massimo accelerante</translation>
    </message>
    <message>
        <source>1 crossing</source>
        <translation>1 passaggio</translation>
    </message>
    <message numerus="yes">
        <source>%1 crossings</source>
        <translation>
            <numerusform>%1 passaggio</numerusform>
            <numerusform>%1 passaggi</numerusform>
        </translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: no crossing yet</source>
        <translation>Tensione del generatore in %1 microsecondi, di picco %2 kilovolt: ancora nessun passaggio</translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: %3, meeting %4 to %5 kilovolts along the particle&apos;s way, the last %6 kilovolts</source>
        <translation>Tensione del generatore in %1 microsecondi, di picco %2 kilovolt: %3, da %4 a %5 kilovolt nel verso della particella, l&apos;ultimo a %6 kilovolt</translation>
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
        <translation>Non è stato possibile realizzare il disegno.</translation>
    </message>
    <message>
        <source>proton (the window&apos;s)</source>
        <translation>protone (della finestra principale)</translation>
    </message>
    <message>
        <source>proton</source>
        <translation>protone</translation>
    </message>
    <message>
        <source>deuteron</source>
        <translation>deutone</translation>
    </message>
    <message>
        <source>alpha particle</source>
        <translation>particella alfa</translation>
    </message>
    <message>
        <source>%1, %2 T, %3 kV</source>
        <translation>%1, %2 T, %3 kV</translation>
    </message>
    <message>
        <source>passage,energy (keV),ideal energy (keV),half-turn (ns),ideal half-turn (ns)</source>
        <translation>passaggio,energia (keV),energia ideale (keV),mezzo giro (ns),mezzo giro ideale (ns)</translation>
    </message>
    <message>
        <source>Helixar: orbit, energy after each gap passage, time of each half-turn</source>
        <translation>Helixar: traiettoria, energia dopo ogni passaggio, durata di ogni mezzo giro</translation>
    </message>
    <message>
        <source># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 gap passages, final energy %7 keV, cyclotron frequency %8 MHz, flight time %9 ns</source>
        <translation># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 passaggi nella fessura, energia finale %7 keV, frequenza di ciclotrone %8 MHz, tempo di volo %9 ns</translation>
    </message>
    <message>
        <source># Helixar lab: the run below</source>
        <translation># Laboratorio di Helixar: la simulazione della tabella</translation>
    </message>
    <message>
        <source># earlier runs kept, the newest first:</source>
        <translation># simulazioni precedenti, la più recente per prima:</translation>
    </message>
    <message>
        <source>#   its generator, as helixar-orbit&apos;s options: %1</source>
        <translation>#   il suo generatore, come opzioni di helixar-orbit: %1</translation>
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
        <translation>, titolo</translation>
    </message>
</context>
<context>
    <name>SpokenFormulas</name>
    <message>
        <source>coulomb per kilogram</source>
        <translation>coulomb al chilogrammo</translation>
    </message>
    <message>
        <source>metre per second</source>
        <translation>metro al secondo</translation>
    </message>
    <message>
        <source>microsecond</source>
        <translation>microsecondo</translation>
    </message>
    <message>
        <source>nanosecond</source>
        <translation>nanosecondo</translation>
    </message>
    <message>
        <source>kiloelectronvolt</source>
        <translation>kiloelettronvolt</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>megahertz</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centimetro</translation>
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
        <translation>secondo</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi greco</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al quadrato</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>al cubo</translation>
    </message>
    <message>
        <source>to the %1</source>
        <translation>elevato alla %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>meno %1</translation>
    </message>
    <message>
        <source>times</source>
        <translation>per</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>un mezzo</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>uguale a</translation>
    </message>
    <message>
        <source>is about</source>
        <translation>circa uguale a</translation>
    </message>
    <message>
        <source>over</source>
        <translation>fratto</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>megaelectronvolt</source>
        <translation>megaelettronvolt</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>la radice quadrata di</translation>
    </message>
    <message>
        <source>nought</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>coulomb al chilogrammo</numerusform>
            <numerusform>coulomb al chilogrammo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>metro al secondo</numerusform>
            <numerusform>metri al secondo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>microseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>microsecondo</numerusform>
            <numerusform>microsecondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>nanosecondo</numerusform>
            <numerusform>nanosecondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>megaelettronvolt</numerusform>
            <numerusform>megaelettronvolt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>kiloelettronvolt</numerusform>
            <numerusform>kiloelettronvolt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>megahertz</numerusform>
            <numerusform>megahertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>centimetres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>centimetro</numerusform>
            <numerusform>centimetri</numerusform>
        </translation>
    </message>
    <message>
        <source>millimetre</source>
        <translation>millimetro</translation>
    </message>
    <message numerus="yes">
        <source>millimetres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>millimetro</numerusform>
            <numerusform>millimetri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilovolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>kilovolt</numerusform>
            <numerusform>kilovolt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>volts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>volt</numerusform>
            <numerusform>volt</numerusform>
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
            <numerusform>secondo</numerusform>
            <numerusform>secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>metro</numerusform>
            <numerusform>metri</numerusform>
        </translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grado</translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>grado</numerusform>
            <numerusform>gradi</numerusform>
        </translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>segno più</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>segno meno</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>segno uguale</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pagina su</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pagina giù</translation>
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
        <translation>Maiuscole</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source> plus </source>
        <translation> più </translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>coulomb al chilogrammo</numerusform>
            <numerusform>coulomb al chilogrammo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>metro al secondo</numerusform>
            <numerusform>metri al secondo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>microseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>microsecondo</numerusform>
            <numerusform>microsecondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>nanosecondo</numerusform>
            <numerusform>nanosecondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>megaelettronvolt</numerusform>
            <numerusform>megaelettronvolt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>kiloelettronvolt</numerusform>
            <numerusform>kiloelettronvolt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>megahertz</numerusform>
            <numerusform>megahertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>centimetres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>centimetro</numerusform>
            <numerusform>centimetri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>millimetres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>millimetro</numerusform>
            <numerusform>millimetri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilovolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>kilovolt</numerusform>
            <numerusform>kilovolt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>volts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>volt</numerusform>
            <numerusform>volt</numerusform>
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
            <numerusform>secondo</numerusform>
            <numerusform>secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>metro</numerusform>
            <numerusform>metri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>grado</numerusform>
            <numerusform>gradi</numerusform>
        </translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Freccia su</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Freccia giù</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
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
        <translation>più</translation>
    </message>
</context>
<context>
    <name>helixar::Announcer</name>
    <message>
        <source>Speed: %1</source>
        <translation>Velocità: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Simulazione ripresa</translation>
    </message>
    <message>
        <source>Speed and pause menu</source>
        <translation>Menu di velocità e pausa</translation>
    </message>
    <message>
        <source>%1 million metres per second</source>
        <translation>%1 milioni di metri al secondo</translation>
    </message>
    <message>
        <source>Running, B %1</source>
        <translation>Simulazione in corso, B %1</translation>
    </message>
    <message>
        <source>Run stopped</source>
        <translation>Simulazione fermata</translation>
    </message>
    <message>
        <source>Run ended</source>
        <translation>Simulazione terminata</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Picture cleared</source>
        <translation>Immagine cancellata</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Immagine salvata in %1</translation>
    </message>
    <message>
        <source>Gap passages: %1, %2</source>
        <translation>Passaggi nella fessura: %1, %2</translation>
    </message>
    <message>
        <source>Reset starts a new run</source>
        <translation>Azzera prepara una nuova simulazione</translation>
    </message>
    <message>
        <source>Crossing %1: %2</source>
        <translation>Attraversamento %1: %2</translation>
    </message>
    <message>
        <source>Picture cleared, the Run button is on again</source>
        <translation>Immagine cancellata, il pulsante Avvia è di nuovo attivo</translation>
    </message>
    <message>
        <source>No run is under way; the Run button stays off until Reset</source>
        <translation>Nessuna simulazione in corso; il pulsante Avvia resta disattivato finché non si preme Azzera</translation>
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
        <translation>«%1» non è un numero di tesla con al massimo due decimali.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of millimetres.</source>
        <translation>«%1» non è un numero intero di millimetri.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of centimetres.</source>
        <translation>«%1» non è un numero intero di centimetri.</translation>
    </message>
    <message>
        <source>%1 %2 lies outside %3 to %4 %2.</source>
        <translation>%1 %2 è fuori dall&apos;intervallo da %3 a %4 %2.</translation>
    </message>
    <message>
        <source>The field stays %1 T.</source>
        <translation>Il campo resta %1 T.</translation>
    </message>
    <message>
        <source>The gap stays %1 mm.</source>
        <translation>La fessura resta di %1 mm.</translation>
    </message>
    <message>
        <source>The radius stays %1 cm.</source>
        <translation>Il raggio resta di %1 cm.</translation>
    </message>
    <message>
        <source>Field B:</source>
        <translation>Campo B:</translation>
    </message>
    <message>
        <source>Gap d:</source>
        <translation>Fessura d:</translation>
    </message>
    <message>
        <source>Dee radius R:</source>
        <translation>Raggio dei dee R:</translation>
    </message>
    <message>
        <source>B from the slider</source>
        <translation>B dal cursore</translation>
    </message>
    <message>
        <source>The lab&apos;s magnetic field B in tesla</source>
        <translation>Campo magnetico B del laboratorio in tesla</translation>
    </message>
    <message>
        <source>Gap d between the dees in millimetres</source>
        <translation>Fessura d tra i dee in millimetri</translation>
    </message>
    <message>
        <source>Dee radius R in centimetres</source>
        <translation>Raggio dei dee R in centimetri</translation>
    </message>
    <message>
        <source>The run would take more steps than a run may.</source>
        <translation>La simulazione richiederebbe più passi di quanti ne siano consentiti.</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>Questo apparato non può essere simulato.</translation>
    </message>
    <message>
        <source>The apparatus waits until the run has ended.</source>
        <translation>L&apos;apparato attende la fine della simulazione.</translation>
    </message>
    <message>
        <source>The slider&apos;s fields cannot fly this apparatus; the field stays the lab&apos;s.</source>
        <translation>Con i campi del cursore questo apparato non può essere simulato; il campo resta quello del laboratorio.</translation>
    </message>
    <message>
        <source>Magnetic field B from the slider</source>
        <translation>Campo magnetico B dal cursore</translation>
    </message>
    <message>
        <source>Magnetic field B: %1 tesla</source>
        <translation>Campo magnetico B: %1 tesla</translation>
    </message>
    <message numerus="yes">
        <source>Gap d: %1 millimetres</source>
        <translation>
            <numerusform>Fessura d: %1 millimetro</numerusform>
            <numerusform>Fessura d: %1 millimetri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dee radius R: %1 centimetres</source>
        <translation>
            <numerusform>Raggio dei dee R: %1 centimetro</numerusform>
            <numerusform>Raggio dei dee R: %1 centimetri</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees: the field is too weak or the dees too small.</source>
        <translation>A %1 V la particella partirebbe fuori dai dee: il campo è troppo debole o i dee troppo piccoli.</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster: choose relativity, a weaker field or smaller dees.</source>
        <translation>La particella lascerebbe i dee alla velocità della luce o più velocemente: scegliete la relatività, un campo più debole o dee più piccoli.</translation>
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
        <translation>AZZERA</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>FERMA</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>Immagine dell&apos;acceleratore</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>I due D visti dall&apos;alto, le frecce del campo elettrico nella fessura e la traiettoria del protone. Il tasto destro del mouse, il tasto Menu o Maiusc+F10 apre un menu con le velocità di simulazione e la pausa; i tasti da 1 a 4 scelgono la velocità e P mette in pausa, da qualsiasi comando</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>Rilascia il protone e lo segue finché non esce dall&apos;immagine</translation>
    </message>
    <message>
        <source>Ends the run</source>
        <translation>Termina la simulazione</translation>
    </message>
    <message>
        <source>Saves the picture to %1</source>
        <translation>Salva l&apos;immagine in %1</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>Magnetic field B in tesla</source>
        <translation>Campo magnetico B in tesla</translation>
    </message>
    <message>
        <source>Proton speed</source>
        <translation>Velocità del protone</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>La cartella %1 non esiste più.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>Non è stato possibile salvare l&apos;immagine in %1.

%2</translation>
    </message>
    <message>
        <source>Steps of 0.01 from %1 to %2 tesla, now %3</source>
        <translation>Passi di 0,01 da %1 a %2 tesla, ora %3</translation>
    </message>
    <message>
        <source>B in tesla</source>
        <translation>B in tesla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns the Run button back on</source>
        <translation>Cancella l&apos;immagine, ridisegna l&apos;apparato e riattiva il pulsante Avvia</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ruler: one mark is %1 cm</source>
        <translation>Righello: una tacca vale %1 cm</translation>
    </message>
    <message>
        <source>Gap not to scale: %1 mm wide</source>
        <translation>Fessura non in scala: larga %1 mm</translation>
    </message>
    <message>
        <source>Trail: one turn in %1 drawn</source>
        <translation>Traiettoria: disegnato un giro ogni %1</translation>
    </message>
</context>
<context>
    <name>helixar::GeneratorControls</name>
    <message>
        <source>In tune</source>
        <translation>In sintonia</translation>
    </message>
    <message>
        <source>Watch the phase: it stays near 0° at every crossing, and the proton leaves the dees.</source>
        <translation>Osservate la fase: resta vicina a 0° a ogni attraversamento, e il protone esce dai dee.</translation>
    </message>
    <message>
        <source>Out of tune by 2%</source>
        <translation>Fuori sintonia del 2%</translation>
    </message>
    <message>
        <source>Watch the phase drift by about 3.6° a crossing: the energy rises, then falls back.</source>
        <translation>Osservate la fase spostarsi di circa 3,6° a ogni attraversamento: l’energia sale, poi ridiscende.</translation>
    </message>
    <message>
        <source>Direct voltage</source>
        <translation>Tensione continua</translation>
    </message>
    <message>
        <source>Watch the energy: what one crossing gives, the next takes back; it never passes q·U/2, and the proton drifts out along the gap.</source>
        <translation>Osservate l’energia: ciò che un attraversamento dà, il successivo lo riprende; non supera mai q·U/2, e il protone deriva lungo la fessura fino a uscire.</translation>
    </message>
    <message>
        <source>Relativity at a fixed frequency</source>
        <translation>Relatività a frequenza fissa</translation>
    </message>
    <message>
        <source>Watch the highest energy: the heavier proton falls behind the generator and stops near 1.6 MeV.</source>
        <translation>Osservate l’energia massima: il protone, più pesante, resta indietro rispetto al generatore e si ferma vicino a 1,6 MeV.</translation>
    </message>
    <message>
        <source>The isochronous cure</source>
        <translation>Il rimedio isocrono</translation>
    </message>
    <message>
        <source>Watch the revolution frequency: a field growing with the radius keeps it at q·B/(2π·m).</source>
        <translation>Osservate la frequenza di rivoluzione: un campo che cresce con il raggio la tiene a q·B/(2π·m).</translation>
    </message>
    <message>
        <source>The synchrocyclotron cure</source>
        <translation>Il rimedio del sincrociclotrone</translation>
    </message>
    <message>
        <source>Watch the revolution frequency fall: the generator follows it down, and the proton leaves.</source>
        <translation>Osservate la frequenza di rivoluzione scendere: il generatore la segue, e il protone esce.</translation>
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
        <translation>Segue la particella</translation>
    </message>
    <message>
        <source>Sinusoidal</source>
        <translation>Sinusoidale</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Generator frequency in megahertz</source>
        <translation>Frequenza del generatore in megahertz</translation>
    </message>
    <message>
        <source>Tune the frequency to the cyclotron frequency</source>
        <translation>Sintonizza la frequenza sulla frequenza di ciclotrone</translation>
    </message>
    <message>
        <source>φ₀ [°]:</source>
        <translation>φ₀ [°]:</translation>
    </message>
    <message>
        <source>Starting phase in degrees</source>
        <translation>Fase iniziale in gradi</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Isochronous: B grows with γ(r)</source>
        <translation>Isocrono: B cresce con γ(r)</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Synchrocyclotron: f follows the energy</source>
        <translation>Sincrociclotrone: f segue l’energia</translation>
    </message>
    <message>
        <source>Generator phase at the last crossing:</source>
        <translation>Fase del generatore all’ultimo attraversamento:</translation>
    </message>
    <message>
        <source>Highest energy so far:</source>
        <translation>Energia massima finora:</translation>
    </message>
    <message>
        <source>Revolution frequency:</source>
        <translation>Frequenza di rivoluzione:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>This generator cannot fly in this apparatus: the particle would reach the speed of light or need too many steps.</source>
        <translation>Questo generatore non può funzionare in questo apparato: la particella raggiungerebbe la velocità della luce o richiederebbe troppi passi.</translation>
    </message>
    <message>
        <source>The window&apos;s model flies: the field in the gap always speeds the particle up.</source>
        <translation>Vola il modello della finestra: il campo nella fessura accelera sempre la particella.</translation>
    </message>
    <message>
        <source>A real cyclotron flies: B = %1 T in the dees and the gap, d = %2 mm, R = %3 cm, for at most %4 µs.</source>
        <translation>Vola un ciclotrone reale: B = %1 T nei dee e nella fessura, d = %2 mm, R = %3 cm, per al massimo %4 µs.</translation>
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
        <translation>fermato</translation>
    </message>
    <message>
        <source>left the dees</source>
        <translation>è uscito dai dee</translation>
    </message>
    <message>
        <source>still inside after %1 µs: out of step with the generator</source>
        <translation>ancora dentro dopo %1 µs: fuori fase rispetto al generatore</translation>
    </message>
    <message>
        <source>Generator:</source>
        <translation>Generatore:</translation>
    </message>
    <message>
        <source>f [MHz]:</source>
        <translation>f [MHz]:</translation>
    </message>
    <message>
        <source>Tune to q·B/(2π·m)</source>
        <translation>Accorda a q·B/(2π·m)</translation>
    </message>
    <message>
        <source>Relativity</source>
        <translation>Relatività</translation>
    </message>
    <message>
        <source>Field profile:</source>
        <translation>Profilo del campo:</translation>
    </message>
    <message>
        <source>Frequency programme:</source>
        <translation>Programma di frequenza:</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>still in the gap after %1 µs: it never reached a dee</source>
        <translation>ancora nella fessura dopo %1 µs: non ha raggiunto nessun dee</translation>
    </message>
    <message>
        <source>still inside the dees after %1 µs</source>
        <translation>ancora nei dee dopo %1 µs</translation>
    </message>
</context>
<context>
    <name>helixar::HelpWindow</name>
    <message>
        <source>%1 (on the picture)</source>
        <translation>%1 (sull&apos;immagine)</translation>
    </message>
    <message>
        <source>Helixar</source>
        <translation>Helixar</translation>
    </message>
    <message>
        <source>Helixar shows a proton in a cyclotron, seen from above: two hollow D-shaped electrodes, the dees (shaded grey), face each other across a narrow gap. A magnetic field B stands perpendicular to the picture, into it. A voltage U across the gap speeds the proton up at every crossing. The proton starts at rest in the middle of the gap; its path, drawn in blue, is a growing spiral until it leaves the dees and flies off straight.</source>
        <translation>Helixar mostra un protone in un ciclotrone, visto dall&apos;alto: due elettrodi cavi a forma di D, detti «D» (in grigio), affacciati ai lati di una stretta fessura. Un campo magnetico B, perpendicolare all&apos;immagine, è entrante nello schermo. Una tensione U applicata ai capi della fessura accelera il protone a ogni attraversamento. Il protone parte da fermo al centro della fessura; la sua traiettoria, disegnata in blu, è una spirale che si allarga finché il protone esce dai D e prosegue in linea retta.</translation>
    </message>
    <message>
        <source>The eleven magenta arrows in the gap show the direction of the electric field that speeds the proton up: up while it is in the right half, down in the left half. The black scale along the middle of the gap is in centimetres. The readout beside the picture gives the proton&apos;s speed in millions of metres a second.</source>
        <translation>Le undici frecce magenta nella fessura indicano il verso del campo elettrico che accelera il protone: verso l&apos;alto mentre è nella metà destra, verso il basso nella metà sinistra. La scala nera al centro della fessura è in centimetri. L&apos;indicatore accanto all&apos;immagine riporta la velocità del protone in milioni di metri al secondo.</translation>
    </message>
    <message>
        <source>The physics</source>
        <translation>La fisica</translation>
    </message>
    <message>
        <source>Inside a dee only the magnetic field acts. Its force q·v·B stands at right angles to the motion, so the proton keeps its speed and turns on a circle of radius r = m·v / (q·B). A half-turn takes T = π·m / (q·B), the same at every speed: this is why a cyclotron can drive its gap at one fixed frequency.</source>
        <translation>All&apos;interno di un D agisce solo il campo magnetico. La forza magnetica q·v·B è perpendicolare al moto, quindi il protone mantiene il modulo della velocità e percorre una circonferenza di raggio r = m·v / (q·B). Mezzo giro dura T = π·m / (q·B), qualunque sia la velocità: per questo un ciclotrone può alimentare la fessura con una tensione a frequenza fissa.</translation>
    </message>
    <message>
        <source>In the gap only the electric field U/d acts. Every crossing adds the energy q·U, the first one, from the middle of the gap, half of it; so after n passages ½·m·v² = q·U·(n − ½). A faster proton turns on a wider circle, until the radius reaches the dees&apos; radius R and it leaves with about v = q·B·R / m. A stronger field gives tighter circles, more crossings and a faster proton: at 0.10 T it leaves after 8 passages at 2.68×10⁶ m/s, at 0.20 T after 32 at 5.48×10⁶ m/s.</source>
        <translation>Nella fessura agisce solo il campo elettrico U/d. Ogni attraversamento fornisce l&apos;energia q·U (il primo, che parte dal centro della fessura, solo la metà); quindi dopo n passaggi ½·m·v² = q·U·(n − ½). Un protone più veloce percorre una circonferenza più ampia, finché il raggio dell&apos;orbita raggiunge il raggio R dei D e il protone esce con circa v = q·B·R / m. Un campo più intenso dà circonferenze più strette, più attraversamenti e un protone più veloce: a 0,10 T esce dopo 8 passaggi a 2,68×10⁶ m/s, a 0,20 T dopo 32 a 5,48×10⁶ m/s.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the picture.</source>
        <translation>Rilascia il protone e lo segue finché non esce dall&apos;immagine.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>FERMA</translation>
    </message>
    <message>
        <source>Ends the run. RUN stays off until RESET.</source>
        <translation>Termina la simulazione. AVVIA resta disattivato finché non si preme AZZERA.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>AZZERA</translation>
    </message>
    <message>
        <source>Clears the picture and draws the apparatus afresh; turns RUN back on, also during a run, so that a second proton can be started.</source>
        <translation>Cancella l&apos;immagine e ridisegna l&apos;apparato; riattiva AVVIA, anche durante una simulazione, così da poter lanciare un secondo protone.</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>The slider sets the magnetic field from 0.10 to 0.20 T between runs.</source>
        <translation>Il cursore regola il campo magnetico da 0,10 a 0,20 T tra una simulazione e l&apos;altra.</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>Writes the picture to Helixar.jpeg (a Windows bitmap) in the folder Helixar was started from, now %1, replacing the last one.</source>
        <translation>Scrive l&apos;immagine in Helixar.jpeg (una bitmap di Windows) nella cartella da cui è stato avviato Helixar, ora %1, sostituendo la precedente.</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Chiude il programma.</translation>
    </message>
    <message>
        <source>The right mouse button on the picture opens its menu: the speeds, pause, step, saving as, this help and About. &quot;Save picture as&quot; offers a PNG or BMP file in your Pictures folder, now %1, and can add a caption with the apparatus and the run&apos;s result.</source>
        <translation>Il tasto destro del mouse sull&apos;immagine apre il suo menu: le velocità, la pausa, l&apos;avanzamento passo passo, il salvataggio con nome, questa guida e Informazioni. «Salva immagine come» propone un file PNG o BMP nella cartella Immagini, ora %1, e può aggiungere una didascalia con l&apos;apparato e il risultato della simulazione.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Move between the controls.</source>
        <translation>Passare da un comando all&apos;altro.</translation>
    </message>
    <message>
        <source>Press the focused button.</source>
        <translation>Premere il pulsante selezionato.</translation>
    </message>
    <message>
        <source>Move the field slider when it has the focus.</source>
        <translation>Spostare il cursore del campo quando è selezionato.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu when it has the focus.</source>
        <translation>Aprire il menu dell&apos;immagine quando è selezionata.</translation>
    </message>
    <message>
        <source>Helixar Help</source>
        <translation>Guida di Helixar</translation>
    </message>
    <message>
        <source>Helixar %1</source>
        <translation>Helixar %1</translation>
    </message>
    <message>
        <source>A proton accelerated in a two-dee circular accelerator, for the classroom.</source>
        <translation>Un protone accelerato in una macchina circolare a due D, per l&apos;uso in classe.</translation>
    </message>
    <message>
        <source>Source: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Codice sorgente: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>Informazioni su Helixar</translation>
    </message>
    <message>
        <source>The motion is computed in time steps of 2×10⁻¹⁰ s. The apparatus: U = 5000 V, a gap of d = 4 cm, dees of radius R = 30 cm, B from 0.10 to 0.20 T. The window&apos;s proton has the designed q/m of 95 659 000 C/kg, about 0.14% below today&apos;s measured value; the model is classical, without relativity, which at these speeds would change the half-turn by less than 0.02%.</source>
        <translation>Il moto è calcolato con passi temporali di 2×10⁻¹⁰ s. L&apos;apparato: U = 5000 V, una fessura di d = 4 cm, D di raggio R = 30 cm, B da 0,10 a 0,20 T. Il protone della finestra ha per progetto un rapporto q/m di 95 659 000 C/kg, circa lo 0,14% in meno del valore misurato oggi; il modello è classico, non relativistico: a queste velocità la relatività cambierebbe la durata del mezzo giro di meno dello 0,02%.</translation>
    </message>
    <message>
        <source>Helixar is free software: you may share and change it under the GNU General Public License, version 3 or any later version (%1). It comes with no warranty.</source>
        <translation>Helixar è software libero: può essere ridistribuito e modificato secondo i termini della GNU General Public License, versione 3 o qualsiasi versione successiva (%1). È fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>The licence: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Il testo della licenza: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>Il laboratorio</translation>
    </message>
    <message>
        <source>While the spiral grows the lab shows the gap passages, the kinetic energy, the orbit radius m·v/(q·B), the last half-turn beside π·m/(q·B), the cyclotron frequency q·B/(2π·m), the flight time and the speed. Beside the final energy stands q²·B²·R²/(2·m), the energy of an arc as wide as the dees: the particle leaves from its last arc, a little inside R, and so with less. Twice the voltage gives about half the passages, and where the last arc then lies decides the final energy.</source>
        <translation>Mentre la spirale cresce, il laboratorio mostra i passaggi nella fessura, l&apos;energia cinetica, il raggio dell&apos;orbita m·v/(q·B), l&apos;ultimo mezzo giro accanto a π·m/(q·B), la frequenza di ciclotrone q·B/(2π·m), il tempo di volo e la velocità. Accanto all&apos;energia finale c&apos;è q²·B²·R²/(2·m), l&apos;energia di un arco largo quanto le D: la particella esce dal suo ultimo arco, un po&apos; all&apos;interno di R, e quindi con meno energia. Il doppio della tensione dà circa la metà dei passaggi, e dove cade allora l&apos;ultimo arco decide l&apos;energia finale.</translation>
    </message>
    <message>
        <source>The charts show the energy after each passage beside q·U·(n − ½), and the time of each half-turn beside π·m/(q·B). The last four runs stay behind the newest, each in a colour and marker of its own, with their numbers in a table, until &quot;Clear earlier runs&quot;. &quot;Export table…&quot; writes the passages as CSV, after lines starting with # that say what was flown; &quot;Export figure…&quot; writes the orbit and both charts as SVG or PNG.</source>
        <translation>I grafici mostrano l&apos;energia dopo ogni passaggio accanto a q·U·(n − ½), e la durata di ogni mezzo giro accanto a π·m/(q·B). Le ultime quattro simulazioni restano dietro la più recente, ognuna con il proprio colore e simbolo, con i loro valori in una tabella, fino a «Cancella le simulazioni precedenti». «Esporta tabella…» scrive i passaggi in CSV, dopo righe che iniziano con # e dicono che cosa è stato simulato; «Esporta grafico…» scrive l&apos;orbita e i due grafici in SVG o PNG.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right moves the proton on to its next gap crossing and pauses it there, whichever control but the slider has the focus. The picture&apos;s upper left corner shows the pause and a slower speed. The speed chosen last holds at the next start.</source>
        <translation>La pausa blocca il protone e l&apos;immagine. Durante una simulazione il tasto freccia destra porta il protone fino al successivo attraversamento della fessura e lo ferma lì, qualunque controllo sia selezionato, tranne il cursore. L&apos;angolo in alto a sinistra dell&apos;immagine segnala la pausa e una velocità ridotta. L&apos;ultima velocità scelta resta valida al successivo avvio.</translation>
    </message>
    <message>
        <source>Raise or lower the field by 0.01 T when the slider has the focus.</source>
        <translation>Aumentare o diminuire il campo di 0,01 T quando il cursore è selezionato.</translation>
    </message>
    <message>
        <source>Raise or lower the field by ten steps, 0.10 T, when the slider has the focus.</source>
        <translation>Aumentare o diminuire il campo di dieci passi, 0,10 T, quando il cursore è selezionato.</translation>
    </message>
    <message>
        <source>Set the field to 0.10 T or 0.20 T when the slider has the focus.</source>
        <translation>Portare il campo a 0,10 T o a 0,20 T quando il cursore è selezionato.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Spazio, Invio</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Freccia sinistra, Freccia destra</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Freccia su, Freccia giù</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Pagina su, Pagina giù</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, Fine</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Maiusc+F10</translation>
    </message>
    <message>
        <source>The lab (the key L, or &quot;Lab…&quot; in the picture&apos;s menu) opens beside the picture for the questions a class asks: twice the voltage? a deuteron? an alpha particle? Between runs it chooses the particle, the dee voltage U, and the field B (the slider&apos;s or its own), the gap d and the dees&apos; radius R; while the lab sets the field, the slider is off. &quot;Proton (the window&apos;s)&quot; is the window&apos;s own proton, with the designed q/m; the other particles have CODATA 2018&apos;s values. L again, or &quot;Close the lab&quot;, gives the window back as it was.</source>
        <translation>Il laboratorio (il tasto L, oppure «Laboratorio…» nel menu dell&apos;immagine) si apre accanto all&apos;immagine per le domande che fa una classe: il doppio della tensione? un deutone? una particella alfa? Tra una simulazione e l&apos;altra sceglie la particella, la tensione di accelerazione U e il campo B (quello del cursore o uno proprio), la fessura d e il raggio dei dee R; finché il laboratorio fissa il campo, il cursore è disattivato. «Protone (della finestra principale)» è il protone del programma, con il q/m previsto; le altre particelle hanno i valori CODATA 2018. Di nuovo L, oppure «Chiudi il laboratorio», restituisce la finestra com&apos;era.</translation>
    </message>
    <message>
        <source>In a real cyclotron the energy at the dees&apos; edge takes the field there, B(R): B in the uniform field, B·γ(R) in the isochronous one. Flown with relativity, it is √((q·B(R)·R·c)² + (m·c²)²) − m·c², the kinetic energy of the momentum q·B(R)·R, which lies below q²·B(R)²·R²/(2·m).</source>
        <translation>In un ciclotrone reale l’energia al bordo delle D prende il campo in quel punto, B(R): B nel campo uniforme, B·γ(R) in quello isocrono. Con la relatività vale √((q·B(R)·R·c)² + (m·c²)²) − m·c², l’energia cinetica della quantità di moto q·B(R)·R, che resta sotto q²·B(R)²·R²/(2·m).</translation>
    </message>
</context>
<context>
    <name>helixar::LabEntry</name>
    <message>
        <source>Lab…</source>
        <translation>Laboratorio…</translation>
    </message>
</context>
<context>
    <name>helixar::LabWindow</name>
    <message>
        <source>“%1” is not a whole number of volts.</source>
        <translation>«%1» non è un numero intero di volt.</translation>
    </message>
    <message>
        <source>%1 V lies outside %2 to %3 V.</source>
        <translation>%1 V è fuori dall&apos;intervallo da %2 a %3 V.</translation>
    </message>
    <message>
        <source>The voltage stays %1 V.</source>
        <translation>La tensione resta %1 V.</translation>
    </message>
    <message>
        <source>Proton (the window&apos;s)</source>
        <translation>Protone (della finestra principale)</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Protone</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Deutone</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Particella alfa</translation>
    </message>
    <message>
        <source>At %1 V the run would take more steps than a run may.</source>
        <translation>A %1 V la simulazione richiederebbe più passi di quelli consentiti.</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>Con questo apparato la simulazione non è possibile.</translation>
    </message>
    <message>
        <source>Helixar lab</source>
        <translation>Laboratorio di Helixar</translation>
    </message>
    <message>
        <source>Particle</source>
        <translation>Particella</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Dee voltage U:</source>
        <translation>Tensione di accelerazione U:</translation>
    </message>
    <message>
        <source>Dee voltage U</source>
        <translation>Tensione di accelerazione U</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>La simulazione</translation>
    </message>
    <message>
        <source>Clear earlier runs</source>
        <translation>Cancella le simulazioni precedenti</translation>
    </message>
    <message>
        <source>Export table…</source>
        <translation>Esporta tabella…</translation>
    </message>
    <message>
        <source>Export figure…</source>
        <translation>Esporta grafico…</translation>
    </message>
    <message>
        <source>Energy after each gap passage</source>
        <translation>Energia dopo ogni passaggio nella fessura</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>Durata di ogni mezzo giro</translation>
    </message>
    <message>
        <source>Gap passages</source>
        <translation>Passaggi nella fessura</translation>
    </message>
    <message>
        <source>Kinetic energy</source>
        <translation>Energia cinetica</translation>
    </message>
    <message>
        <source>Orbit radius</source>
        <translation>Raggio dell&apos;orbita</translation>
    </message>
    <message>
        <source>Last half-turn</source>
        <translation>Ultimo mezzo giro</translation>
    </message>
    <message>
        <source>Cyclotron frequency</source>
        <translation>Frequenza di ciclotrone</translation>
    </message>
    <message>
        <source>Flight time</source>
        <translation>Tempo di volo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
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
        <translation>– (ideale %1 ns)</translation>
    </message>
    <message>
        <source>%1 ns (ideal %2 ns)</source>
        <translation>%1 ns (ideale %2 ns)</translation>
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
        <translation>La scelta avrà effetto al termine della simulazione.</translation>
    </message>
    <message>
        <source>Export the figure</source>
        <translation>Esporta il grafico</translation>
    </message>
    <message>
        <source>SVG figure (*.svg)</source>
        <translation>Grafico SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Export the passage table</source>
        <translation>Esporta la tabella dei passaggi</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabella CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.

%2</source>
        <translation>Non è stato possibile scrivere il file %1.

%2</translation>
    </message>
    <message>
        <source>At %1 V the %2 would start outside the dees at the weakest field; at most %3 V.</source>
        <translation>A %1 V la particella (%2) partirebbe già fuori dai D con il campo più debole; al massimo %3 V.</translation>
    </message>
    <message>
        <source>No earlier runs</source>
        <translation>Nessuna simulazione precedente</translation>
    </message>
    <message>
        <source>Earlier runs: %1</source>
        <translation>Simulazioni precedenti: %1</translation>
    </message>
    <message>
        <source>At the dees&apos; edge</source>
        <translation>Al bordo delle D</translation>
    </message>
    <message>
        <source>The window&apos;s proton flies with the charge-to-mass ratio of the design, 95 659 000 C/kg; the other particles with CODATA 2018&apos;s values.</source>
        <translation>Il protone della finestra principale vola con la carica specifica del programma, 95 659 000 C/kg; le altre particelle con i valori CODATA 2018.</translation>
    </message>
    <message>
        <source>It left from its last arc at r = %1 cm, inside R = %2 cm, so with less energy.</source>
        <translation>È uscita dal suo ultimo arco, di raggio r = %1 cm, all&apos;interno di R = %2 cm, quindi con meno energia.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 passages, %3, %4, %5</source>
        <translation>
            <numerusform>%1: %2 passaggio, %3, %4, %5</numerusform>
            <numerusform>%1: %2 passaggi, %3, %4, %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Earlier runs</source>
        <translation>Simulazioni precedenti</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Passaggi</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>This run flies %1 V; the %2 V entered is taken when it has ended.</source>
        <translation>Questa simulazione usa %1 V; i %2 V inseriti varranno al suo termine.</translation>
    </message>
    <message>
        <source>Close the lab</source>
        <translation>Chiudi il laboratorio</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generatore</translation>
    </message>
    <message>
        <source>Scroll the pages left</source>
        <translation>Scorri le pagine a sinistra</translation>
    </message>
    <message>
        <source>Scroll the pages right</source>
        <translation>Scorri le pagine a destra</translation>
    </message>
    <message>
        <source>%1: 1 passage, %2, %3, %4</source>
        <translation>%1: 1 passaggio, %2, %3, %4</translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees of this apparatus.</source>
        <translation>A %1 V la particella partirebbe fuori dai dee di questo apparato.</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster.</source>
        <translation>La particella lascerebbe i dee alla velocità della luce o più velocemente.</translation>
    </message>
    <message>
        <source>Phase and voltage</source>
        <translation>Fase e tensione</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>Fase del generatore a ogni passaggio</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>Tensione del generatore U(t)</translation>
    </message>
    <message>
        <source>Lab closed</source>
        <translation>Laboratorio chiuso</translation>
    </message>
</context>
<context>
    <name>helixar::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>helixar::PaceMenu</name>
    <message>
        <source>%1 µs of flight a second</source>
        <translation>%1 µs di volo al secondo</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Velocità massima</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step to the next gap crossing</source>
        <translation>Avanza al prossimo attraversamento della fessura</translation>
    </message>
    <message>
        <source>Stepping to the next gap crossing</source>
        <translation>Avanzamento al prossimo attraversamento della fessura</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>%1 microseconds of flight a second</source>
        <translation>%1 microsecondi di volo al secondo</translation>
    </message>
    <message>
        <source>1 microsecond of flight a second</source>
        <translation>1 microsecondo di volo al secondo</translation>
    </message>
</context>
<context>
    <name>helixar::PictureCommands</name>
    <message>
        <source>Save picture as…</source>
        <translation>Salva immagine come…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>Informazioni su Helixar</translation>
    </message>
</context>
<context>
    <name>helixar::SaveAs</name>
    <message>
        <source>Proton</source>
        <translation>Protone</translation>
    </message>
    <message>
        <source>Proton (CODATA 2018)</source>
        <translation>Protone (CODATA 2018)</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Deutone</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Particella alfa</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 passaggio nella fessura</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>%1 passaggio nella fessura</numerusform>
            <numerusform>%1 passaggi nella fessura</numerusform>
        </translation>
    </message>
    <message>
        <source>No run on this picture yet</source>
        <translation>Ancora nessuna simulazione su questa immagine</translation>
    </message>
    <message>
        <source>%1, final speed %2</source>
        <translation>%1, velocità finale %2</translation>
    </message>
    <message>
        <source>Run in progress: %1 so far, speed %2</source>
        <translation>Simulazione in corso: finora %1, velocità %2</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Windows bitmap (*.bmp)</source>
        <translation>Bitmap di Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Salva immagine come</translation>
    </message>
    <message>
        <source>Add a caption with the apparatus and the run&apos;s result</source>
        <translation>Aggiungi una didascalia con l&apos;apparato e il risultato della simulazione</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
</context>
<context>
    <name>helixar::ZoomMenu</name>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
</context>
</TS>
