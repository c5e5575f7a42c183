<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Captions</name>
    <message>
        <source>V = %1E06 m / s</source>
        <translation>V = %1E06 m / s</translation>
    </message>
    <message>
        <source>ACCELERATION OF A PROTON</source>
        <translation>ACELERACIÓN DE UN PROTÓN</translation>
    </message>
    <message>
        <source>ACCELERATION OF A DEUTERON</source>
        <translation>ACELERACIÓN DE UN DEUTERÓN</translation>
    </message>
    <message>
        <source>ACCELERATION OF AN ALPHA PARTICLE</source>
        <translation>ACELERACIÓN DE UNA PARTÍCULA ALFA</translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>d (DEES) = %1 cm</source>
        <translation>d (DES) = %1 cm</translation>
    </message>
    <message>
        <source>Radius: %1 cm</source>
        <translation>Radio: %1 cm</translation>
    </message>
    <message numerus="yes">
        <source>U = %1 volts</source>
        <translation>
            <numerusform>U = %1 voltio</numerusform>
            <numerusform>U = %1 voltios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 centimetres</source>
        <translation>
            <numerusform>d, la separación entre las des, = %1 centímetro</numerusform>
            <numerusform>d, la separación entre las des, = %1 centímetros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Radius: %1 centimetres</source>
        <translation>
            <numerusform>Radio: %1 centímetro</numerusform>
            <numerusform>Radio: %1 centímetros</numerusform>
        </translation>
    </message>
    <message>
        <source>d (DEES) = %1 mm</source>
        <translation>d (DES) = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 millimetres</source>
        <translation>
            <numerusform>d, la separación entre las des, = %1 milímetro</numerusform>
            <numerusform>d, la separación entre las des, = %1 milímetros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Orbit in the apparatus</source>
        <translation>Trayectoria en el aparato</translation>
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
        <translation>Energía tras cada cruce de la rendija</translation>
    </message>
    <message>
        <source>gap passage n</source>
        <translation>cruce n</translation>
    </message>
    <message>
        <source>kinetic energy (keV)</source>
        <translation>energía cinética (keV)</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simulado</translation>
    </message>
    <message>
        <source>ideal q·U·(n − ½)</source>
        <translation>ideal q·U·(n − ½)</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>Duración de cada media vuelta</translation>
    </message>
    <message>
        <source>half-turn</source>
        <translation>media vuelta</translation>
    </message>
    <message>
        <source>time (ns)</source>
        <translation>tiempo (ns)</translation>
    </message>
    <message>
        <source>no complete half-turn</source>
        <translation>ninguna media vuelta completa</translation>
    </message>
    <message>
        <source>ideal π·m/(q·B) = %1 ns</source>
        <translation>ideal π·m/(q·B) = %1 ns</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>Fase del generador en cada cruce</translation>
    </message>
    <message>
        <source>phase (degrees)</source>
        <translation>fase (grados)</translation>
    </message>
    <message>
        <source>no crossing of the gap&apos;s middle</source>
        <translation>ningún cruce por el centro de la rendija</translation>
    </message>
    <message>
        <source>accelerating peak, 0°</source>
        <translation>máximo acelerador, 0°</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>Tensión del generador U(t)</translation>
    </message>
    <message>
        <source>flight time (µs)</source>
        <translation>tiempo de vuelo (µs)</translation>
    </message>
    <message>
        <source>U (kV)</source>
        <translation>U (kV)</translation>
    </message>
    <message>
        <source>crossing of the gap&apos;s middle</source>
        <translation>cruce por el centro de la rendija</translation>
    </message>
</context>
<context>
    <name>FieldSlider</name>
    <message>
        <source>%1 tesla</source>
        <translation>%1 teslas</translation>
    </message>
</context>
<context>
    <name>GeneratorHelp</name>
    <message>
        <source>The generator, the phase and the cures</source>
        <translation>El generador, la fase y los remedios</translation>
    </message>
    <message>
        <source>The lab chooses the generator that drives the gap. &quot;Follows the particle&quot; is the window&apos;s own: the field in the gap always points the way that speeds the particle up, like an ideal switch. &quot;Sinusoidal&quot; gives U(t) = U·cos(2π·f·t + φ₀), t the flight time since the release; &quot;Direct&quot; keeps U constant. With either, or with relativity, a field profile or a frequency programme, a real cyclotron flies: the field B fills the dees and the gap, the particle moves under both fields in the gap, and the run ends when it leaves or at a time limit.</source>
        <translation>El laboratorio elige el generador que alimenta la rendija. «Sigue a la partícula» es el de la ventana: el campo en la rendija apunta siempre hacia donde acelera la partícula, como un conmutador ideal. «Sinusoidal» da U(t) = U·cos(2π·f·t + φ₀), t el tiempo de vuelo desde la salida; «Continua» mantiene U constante. Con cualquiera de ellos, o con relatividad, un perfil de campo o un programa de frecuencia, vuela un ciclotrón real: el campo B llena las des y la rendija, la partícula se mueve allí bajo ambos campos, y la simulación termina cuando sale o al llegar a un tiempo límite.</translation>
    </message>
    <message>
        <source>The phase of a crossing is the generator&apos;s phase as the particle crosses the middle of the gap, from the accelerating peak: at 0° it gains the whole q·U, at 90° nothing, beyond that it loses. It stays in step when f is the revolution frequency f = q·B / (2π·m), which the Tune button sets. Out of tune by δ = f / f₀ − 1, the phase moves by about 180°·δ at every crossing: the energy rises to a highest value and falls back. Under a direct voltage, what one crossing gives the next takes back, so the energy never passes q·U / 2.</source>
        <translation>La fase de un cruce es la del generador cuando la partícula atraviesa el centro de la rendija, medida desde el máximo acelerador: a 0° gana todo q·U, a 90° nada, y más allá pierde. Sigue en sintonía cuando f es la frecuencia de revolución f = q·B / (2π·m), que fija el botón de sintonía. Desintonizada en δ = f / f₀ − 1, la fase avanza unos 180°·δ en cada cruce: la energía sube hasta un máximo y vuelve a bajar. Con tensión continua, lo que da un cruce lo quita el siguiente, así que la energía nunca supera q·U / 2.</translation>
    </message>
    <message>
        <source>With relativity the momentum γ·m·v obeys the force, with γ = 1 / √(1 − v² / c²), and the kinetic energy is (γ − 1)·m·c². The half-turn grows to γ·π·m / (q·B), so at a fixed frequency the particle falls behind the generator. Its highest energy is about √(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ the phase after the first crossing: near 1.6 MeV for a proton at 1 T and 5 kV.</source>
        <translation>Con relatividad, el momento γ·m·v obedece a la fuerza, con γ = 1 / √(1 − v² / c²), y la energía cinética es (γ − 1)·m·c². La media vuelta dura γ·π·m / (q·B), así que a frecuencia fija la partícula se retrasa respecto al generador. Su energía máxima es de unos √(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ la fase tras el primer cruce: cerca de 1,6 MeV para un protón a 1 T y 5 kV.</translation>
    </message>
    <message>
        <source>Real machines cure it in two ways. An isochronous cyclotron lets the field grow with the radius, B(r) = B·γ(r), so that the half-turn stays π·m / (q·B) at every energy. A synchrocyclotron lowers its frequency as the particle gains energy, f = q·B / (2π·γ·m). Either way the proton leaves the dees with the energy of the momentum q·B·R.</source>
        <translation>Las máquinas reales lo remedian de dos maneras. Un ciclotrón isócrono hace crecer el campo con el radio, B(r) = B·γ(r), para que la media vuelta dure π·m / (q·B) a cualquier energía. Un sincrociclotrón baja su frecuencia a medida que la partícula gana energía, f = q·B / (2π·γ·m). En ambos casos el protón sale de las des con la energía del momento q·B·R.</translation>
    </message>
    <message>
        <source>The presets set the particle, the voltage, the apparatus and the generator for one lesson each and say in one line what to watch. The lab says which apparatus flies, and the window&apos;s captions show its field, gap and radius; a dee radius above 30 cm is drawn smaller, to fit the picture.</source>
        <translation>Los ajustes predefinidos fijan la partícula, la tensión, el aparato y el generador para una lección cada uno, y dicen en una línea qué observar. El laboratorio indica qué aparato vuela, y los rótulos de la ventana muestran su campo, su rendija y su radio; un radio de las des mayor de 30 cm se dibuja más pequeño, para que quepa en la imagen.</translation>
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
        <translation>El protón de la ventana principal</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Protón</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Deuterón</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Partícula alfa</translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, left at %5 million metres per second</source>
        <translation>%1, %2 voltios: %3, %4 kiloelectronvoltios, salió a %5 millones de metros por segundo</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 cruce de la rendija</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>%1 cruce de la rendija</numerusform>
            <numerusform>%1 cruces de la rendija</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy after each gap passage: no passage yet</source>
        <translation>Energía tras cada cruce de la rendija: todavía ningún cruce</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts below the ideal line at every passage</source>
        <translation>en cada cruce %1 kiloelectronvoltios por debajo de la recta ideal</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts below the ideal line</source>
        <translation>de %1 a %2 kiloelectronvoltios por debajo de la recta ideal</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts above the ideal line at every passage</source>
        <translation>en cada cruce %1 kiloelectronvoltios por encima de la recta ideal</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts above the ideal line</source>
        <translation>de %1 a %2 kiloelectronvoltios por encima de la recta ideal</translation>
    </message>
    <message>
        <source>within %1 kiloelectronvolts of the ideal line at every passage</source>
        <translation>en cada cruce a menos de %1 kiloelectronvoltios de la recta ideal</translation>
    </message>
    <message>
        <source>Energy after each gap passage: %1, from %2 to %3 kiloelectronvolts, %4</source>
        <translation>Energía tras cada cruce de la rendija: %1, de %2 a %3 kiloelectronvoltios, %4</translation>
    </message>
    <message>
        <source>1 passage</source>
        <translation>1 cruce</translation>
    </message>
    <message numerus="yes">
        <source>%1 passages</source>
        <translation>
            <numerusform>%1 cruce</numerusform>
            <numerusform>%1 cruces</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: no whole half-turn yet; the ideal is %1 nanoseconds</source>
        <translation>Duración de cada media vuelta: todavía ninguna media vuelta completa; la ideal es de %1 nanosegundos</translation>
    </message>
    <message>
        <source>1 half-turn</source>
        <translation>1 media vuelta</translation>
    </message>
    <message numerus="yes">
        <source>%1 half-turns</source>
        <translation>
            <numerusform>%1 media vuelta</numerusform>
            <numerusform>%1 medias vueltas</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: %1 of %2 nanoseconds; the ideal is %3 nanoseconds</source>
        <translation>Duración de cada media vuelta: %1 de %2 nanosegundos; la ideal es de %3 nanosegundos</translation>
    </message>
    <message>
        <source>Time of each half-turn: %1, from %2 to %3 nanoseconds, the last %4; the ideal is %5 nanoseconds</source>
        <translation>Duración de cada media vuelta: %1, de %2 a %3 nanosegundos, la última %4; la ideal es de %5 nanosegundos</translation>
    </message>
    <message>
        <source>Figure exported to %1</source>
        <translation>Figura exportada a %1</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabla exportada a %1</translation>
    </message>
    <message numerus="yes">
        <source>Dee voltage: %1 volts</source>
        <translation>
            <numerusform>Tensión aceleradora: %1 voltio</numerusform>
            <numerusform>Tensión aceleradora: %1 voltios</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, at %5 million metres per second</source>
        <translation>%1, %2 voltios: %3, %4 kiloelectronvoltios, a %5 millones de metros por segundo</translation>
    </message>
    <message>
        <source>Generator phase at each passage: no crossing of the gap&apos;s middle yet</source>
        <translation>Fase del generador en cada cruce: todavía ningún cruce por el centro de la rendija</translation>
    </message>
    <message>
        <source>Generator phase at each passage: %1, from %2 to %3 degrees, the last %4 degrees; 0 degrees is the accelerating peak</source>
        <translation>Fase del generador en cada cruce: %1, de %2 a %3 grados, el último a %4 grados; 0 grados es el máximo acelerador</translation>
    </message>
    <message>
        <source>1 crossing</source>
        <translation>1 cruce</translation>
    </message>
    <message numerus="yes">
        <source>%1 crossings</source>
        <translation>
            <numerusform>%1 cruce</numerusform>
            <numerusform>%1 cruces</numerusform>
        </translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: no crossing yet</source>
        <translation>Tensión del generador durante %1 microsegundos, con un pico de %2 kilovoltios: todavía ningún cruce</translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: %3, meeting %4 to %5 kilovolts along the particle&apos;s way, the last %6 kilovolts</source>
        <translation>Tensión del generador durante %1 microsegundos, con un pico de %2 kilovoltios: %3, de %4 a %5 kilovoltios en el sentido de la partícula, el último a %6 kilovoltios</translation>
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
        <translation>No se pudo realizar el dibujo.</translation>
    </message>
    <message>
        <source>proton (the window&apos;s)</source>
        <translation>protón (el de la ventana)</translation>
    </message>
    <message>
        <source>proton</source>
        <translation>protón</translation>
    </message>
    <message>
        <source>deuteron</source>
        <translation>deuterón</translation>
    </message>
    <message>
        <source>alpha particle</source>
        <translation>partícula alfa</translation>
    </message>
    <message>
        <source>%1, %2 T, %3 kV</source>
        <translation>%1, %2 T, %3 kV</translation>
    </message>
    <message>
        <source>passage,energy (keV),ideal energy (keV),half-turn (ns),ideal half-turn (ns)</source>
        <translation>cruce,energía (keV),energía ideal (keV),media vuelta (ns),media vuelta ideal (ns)</translation>
    </message>
    <message>
        <source>Helixar: orbit, energy after each gap passage, time of each half-turn</source>
        <translation>Helixar: trayectoria, energía tras cada cruce, duración de cada media vuelta</translation>
    </message>
    <message>
        <source># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 gap passages, final energy %7 keV, cyclotron frequency %8 MHz, flight time %9 ns</source>
        <translation># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 cruces de la rendija, energía final %7 keV, frecuencia de ciclotrón %8 MHz, tiempo de vuelo %9 ns</translation>
    </message>
    <message>
        <source># Helixar lab: the run below</source>
        <translation># Laboratorio de Helixar: la simulación de la tabla</translation>
    </message>
    <message>
        <source># earlier runs kept, the newest first:</source>
        <translation># simulaciones anteriores, la más reciente primero:</translation>
    </message>
    <message>
        <source>#   its generator, as helixar-orbit&apos;s options: %1</source>
        <translation>#   su generador, como opciones de helixar-orbit: %1</translation>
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
        <translation>, encabezado</translation>
    </message>
</context>
<context>
    <name>SpokenFormulas</name>
    <message>
        <source>coulomb per kilogram</source>
        <translation>culombio por kilogramo</translation>
    </message>
    <message>
        <source>metre per second</source>
        <translation>metro por segundo</translation>
    </message>
    <message>
        <source>microsecond</source>
        <translation>microsegundo</translation>
    </message>
    <message>
        <source>nanosecond</source>
        <translation>nanosegundo</translation>
    </message>
    <message>
        <source>kiloelectronvolt</source>
        <translation>kiloelectronvoltio</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>megahercios</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centímetro</translation>
    </message>
    <message>
        <source>kilovolt</source>
        <translation>kilovoltio</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>voltio</translation>
    </message>
    <message>
        <source>tesla</source>
        <translation>teslas</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>al cubo</translation>
    </message>
    <message>
        <source>to the %1</source>
        <translation>elevado a %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>menos %1</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>un medio</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual a</translation>
    </message>
    <message>
        <source>is about</source>
        <translation>aproximadamente igual a</translation>
    </message>
    <message>
        <source>over</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>megaelectronvolt</source>
        <translation>megaelectronvoltio</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>la raíz cuadrada de</translation>
    </message>
    <message>
        <source>nought</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>culombio por kilogramo</numerusform>
            <numerusform>culombios por kilogramo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>metro por segundo</numerusform>
            <numerusform>metros por segundo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>microseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>microsegundo</numerusform>
            <numerusform>microsegundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>nanosegundo</numerusform>
            <numerusform>nanosegundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>megaelectronvoltio</numerusform>
            <numerusform>megaelectronvoltios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>kiloelectronvoltio</numerusform>
            <numerusform>kiloelectronvoltios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>megahercios</numerusform>
            <numerusform>megahercios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>centimetres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>centímetro</numerusform>
            <numerusform>centímetros</numerusform>
        </translation>
    </message>
    <message>
        <source>millimetre</source>
        <translation>milímetro</translation>
    </message>
    <message numerus="yes">
        <source>millimetres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>milímetro</numerusform>
            <numerusform>milímetros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilovolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>kilovoltio</numerusform>
            <numerusform>kilovoltios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>volts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>voltio</numerusform>
            <numerusform>voltios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tesla</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>teslas</numerusform>
            <numerusform>teslas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>segundo</numerusform>
            <numerusform>segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>metro</numerusform>
            <numerusform>metros</numerusform>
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
            <numerusform>grados</numerusform>
        </translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>signo más</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>signo menos</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>signo igual</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Retroceder página</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Avanzar página</translation>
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
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source> plus </source>
        <translation> más </translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>culombio por kilogramo</numerusform>
            <numerusform>culombios por kilogramo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>metro por segundo</numerusform>
            <numerusform>metros por segundo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>microseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>microsegundo</numerusform>
            <numerusform>microsegundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>nanosegundo</numerusform>
            <numerusform>nanosegundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>megaelectronvoltio</numerusform>
            <numerusform>megaelectronvoltios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>kiloelectronvoltio</numerusform>
            <numerusform>kiloelectronvoltios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>megahercios</numerusform>
            <numerusform>megahercios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>centimetres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>centímetro</numerusform>
            <numerusform>centímetros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>millimetres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>milímetro</numerusform>
            <numerusform>milímetros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilovolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>kilovoltio</numerusform>
            <numerusform>kilovoltios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>volts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>voltio</numerusform>
            <numerusform>voltios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tesla</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>teslas</numerusform>
            <numerusform>teslas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>segundo</numerusform>
            <numerusform>segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>metro</numerusform>
            <numerusform>metros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>grado</numerusform>
            <numerusform>grados</numerusform>
        </translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
</context>
<context>
    <name>helixar::Announcer</name>
    <message>
        <source>Speed: %1</source>
        <translation>Velocidad: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reanudado</translation>
    </message>
    <message>
        <source>Speed and pause menu</source>
        <translation>Menú de velocidad y pausa</translation>
    </message>
    <message>
        <source>%1 million metres per second</source>
        <translation>%1 millones de metros por segundo</translation>
    </message>
    <message>
        <source>Running, B %1</source>
        <translation>Simulación en curso, B %1</translation>
    </message>
    <message>
        <source>Run stopped</source>
        <translation>Simulación detenida</translation>
    </message>
    <message>
        <source>Run ended</source>
        <translation>Simulación terminada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Picture cleared</source>
        <translation>Imagen borrada</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Imagen guardada en %1</translation>
    </message>
    <message>
        <source>Gap passages: %1, %2</source>
        <translation>Cruces de la rendija: %1, %2</translation>
    </message>
    <message>
        <source>Reset starts a new run</source>
        <translation>Reiniciar prepara una nueva simulación</translation>
    </message>
    <message>
        <source>Crossing %1: %2</source>
        <translation>Cruce %1: %2</translation>
    </message>
    <message>
        <source>Picture cleared, the Run button is on again</source>
        <translation>Imagen borrada, el botón Iniciar vuelve a estar activo</translation>
    </message>
    <message>
        <source>No run is under way; the Run button stays off until Reset</source>
        <translation>No hay ninguna simulación en curso; el botón Iniciar sigue inactivo hasta pulsar Reiniciar</translation>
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
        <translation>«%1» no es un número de teslas con dos decimales como máximo.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of millimetres.</source>
        <translation>«%1» no es un número entero de milímetros.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of centimetres.</source>
        <translation>«%1» no es un número entero de centímetros.</translation>
    </message>
    <message>
        <source>%1 %2 lies outside %3 to %4 %2.</source>
        <translation>%1 %2 está fuera del intervalo de %3 a %4 %2.</translation>
    </message>
    <message>
        <source>The field stays %1 T.</source>
        <translation>El campo sigue siendo %1 T.</translation>
    </message>
    <message>
        <source>The gap stays %1 mm.</source>
        <translation>La rendija sigue siendo de %1 mm.</translation>
    </message>
    <message>
        <source>The radius stays %1 cm.</source>
        <translation>El radio sigue siendo de %1 cm.</translation>
    </message>
    <message>
        <source>Field B:</source>
        <translation>Campo B:</translation>
    </message>
    <message>
        <source>Gap d:</source>
        <translation>Rendija d:</translation>
    </message>
    <message>
        <source>Dee radius R:</source>
        <translation>Radio de las des R:</translation>
    </message>
    <message>
        <source>B from the slider</source>
        <translation>B del deslizador</translation>
    </message>
    <message>
        <source>The lab&apos;s magnetic field B in tesla</source>
        <translation>Campo magnético B del laboratorio en teslas</translation>
    </message>
    <message>
        <source>Gap d between the dees in millimetres</source>
        <translation>Rendija d entre las des en milímetros</translation>
    </message>
    <message>
        <source>Dee radius R in centimetres</source>
        <translation>Radio de las des R en centímetros</translation>
    </message>
    <message>
        <source>The run would take more steps than a run may.</source>
        <translation>La simulación necesitaría más pasos de los permitidos.</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>Este aparato no se puede simular.</translation>
    </message>
    <message>
        <source>The apparatus waits until the run has ended.</source>
        <translation>El aparato espera a que termine la simulación.</translation>
    </message>
    <message>
        <source>The slider&apos;s fields cannot fly this apparatus; the field stays the lab&apos;s.</source>
        <translation>Con los campos del deslizador no se puede simular este aparato; el campo sigue siendo el del laboratorio.</translation>
    </message>
    <message>
        <source>Magnetic field B from the slider</source>
        <translation>Campo magnético B del deslizador</translation>
    </message>
    <message>
        <source>Magnetic field B: %1 tesla</source>
        <translation>Campo magnético B: %1 teslas</translation>
    </message>
    <message numerus="yes">
        <source>Gap d: %1 millimetres</source>
        <translation>
            <numerusform>Rendija d: %1 milímetro</numerusform>
            <numerusform>Rendija d: %1 milímetros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dee radius R: %1 centimetres</source>
        <translation>
            <numerusform>Radio de las des R: %1 centímetro</numerusform>
            <numerusform>Radio de las des R: %1 centímetros</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees: the field is too weak or the dees too small.</source>
        <translation>A %1 V la partícula partiría fuera de las des: el campo es demasiado débil o las des demasiado pequeñas.</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster: choose relativity, a weaker field or smaller dees.</source>
        <translation>La partícula saldría de las des a la velocidad de la luz o más rápido: elija la relatividad, un campo más débil o des más pequeñas.</translation>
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
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>Imagen del acelerador</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>Las dos des vistas desde arriba, las flechas del campo eléctrico en la rendija y la trayectoria del protón. El botón derecho, la tecla Menú o Mayús+F10 abren un menú con las velocidades de simulación y la pausa; desde cualquier control, las teclas 1 a 4 eligen la velocidad y P pone en pausa</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>Libera el protón y lo sigue hasta que sale de la imagen</translation>
    </message>
    <message>
        <source>Ends the run</source>
        <translation>Detiene la simulación</translation>
    </message>
    <message>
        <source>Saves the picture to %1</source>
        <translation>Guarda la imagen en %1</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Magnetic field B in tesla</source>
        <translation>Campo magnético B en teslas</translation>
    </message>
    <message>
        <source>Proton speed</source>
        <translation>Velocidad del protón</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>La carpeta %1 ya no existe.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>No se pudo guardar la imagen en %1.

%2</translation>
    </message>
    <message>
        <source>Steps of 0.01 from %1 to %2 tesla, now %3</source>
        <translation>Pasos de 0,01 de %1 a %2 teslas, ahora %3</translation>
    </message>
    <message>
        <source>B in tesla</source>
        <translation>B en teslas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns the Run button back on</source>
        <translation>Borra la imagen, vuelve a dibujar el aparato y reactiva el botón Iniciar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ruler: one mark is %1 cm</source>
        <translation>Regla: cada marca son %1 cm</translation>
    </message>
    <message>
        <source>Gap not to scale: %1 mm wide</source>
        <translation>Rendija fuera de escala: %1 mm de ancho</translation>
    </message>
    <message>
        <source>Trail: one turn in %1 drawn</source>
        <translation>Trayectoria: se dibuja una vuelta de cada %1</translation>
    </message>
</context>
<context>
    <name>helixar::GeneratorControls</name>
    <message>
        <source>In tune</source>
        <translation>En sintonía</translation>
    </message>
    <message>
        <source>Watch the phase: it stays near 0° at every crossing, and the proton leaves the dees.</source>
        <translation>Observe la fase: se mantiene cerca de 0° en cada cruce, y el protón sale de las des.</translation>
    </message>
    <message>
        <source>Out of tune by 2%</source>
        <translation>Desintonizado un 2 %</translation>
    </message>
    <message>
        <source>Watch the phase drift by about 3.6° a crossing: the energy rises, then falls back.</source>
        <translation>Observe cómo la fase deriva unos 3,6° en cada cruce: la energía sube y luego vuelve a bajar.</translation>
    </message>
    <message>
        <source>Direct voltage</source>
        <translation>Tensión continua</translation>
    </message>
    <message>
        <source>Watch the energy: what one crossing gives, the next takes back; it never passes q·U/2, and the proton drifts out along the gap.</source>
        <translation>Observe la energía: lo que da un cruce, el siguiente lo quita; nunca supera q·U/2, y el protón se desplaza a lo largo de la rendija hasta salir.</translation>
    </message>
    <message>
        <source>Relativity at a fixed frequency</source>
        <translation>Relatividad a frecuencia fija</translation>
    </message>
    <message>
        <source>Watch the highest energy: the heavier proton falls behind the generator and stops near 1.6 MeV.</source>
        <translation>Observe la energía máxima: el protón, más pesado, se retrasa respecto al generador y se queda cerca de 1,6 MeV.</translation>
    </message>
    <message>
        <source>The isochronous cure</source>
        <translation>El remedio isócrono</translation>
    </message>
    <message>
        <source>Watch the revolution frequency: a field growing with the radius keeps it at q·B/(2π·m).</source>
        <translation>Observe la frecuencia de revolución: un campo que crece con el radio la mantiene en q·B/(2π·m).</translation>
    </message>
    <message>
        <source>The synchrocyclotron cure</source>
        <translation>El remedio del sincrociclotrón</translation>
    </message>
    <message>
        <source>Watch the revolution frequency fall: the generator follows it down, and the proton leaves.</source>
        <translation>Observe cómo baja la frecuencia de revolución: el generador la sigue, y el protón sale.</translation>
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
        <translation>Sigue a la partícula</translation>
    </message>
    <message>
        <source>Sinusoidal</source>
        <translation>Sinusoidal</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Generator frequency in megahertz</source>
        <translation>Frecuencia del generador en megahercios</translation>
    </message>
    <message>
        <source>Tune the frequency to the cyclotron frequency</source>
        <translation>Sintonizar la frecuencia a la frecuencia ciclotrón</translation>
    </message>
    <message>
        <source>φ₀ [°]:</source>
        <translation>φ₀ [°]:</translation>
    </message>
    <message>
        <source>Starting phase in degrees</source>
        <translation>Fase inicial en grados</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Isochronous: B grows with γ(r)</source>
        <translation>Isócrono: B crece con γ(r)</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fija</translation>
    </message>
    <message>
        <source>Synchrocyclotron: f follows the energy</source>
        <translation>Sincrociclotrón: f sigue a la energía</translation>
    </message>
    <message>
        <source>Generator phase at the last crossing:</source>
        <translation>Fase del generador en el último cruce:</translation>
    </message>
    <message>
        <source>Highest energy so far:</source>
        <translation>Energía máxima hasta ahora:</translation>
    </message>
    <message>
        <source>Revolution frequency:</source>
        <translation>Frecuencia de revolución:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Final:</translation>
    </message>
    <message>
        <source>This generator cannot fly in this apparatus: the particle would reach the speed of light or need too many steps.</source>
        <translation>Este generador no puede funcionar en este aparato: la partícula alcanzaría la velocidad de la luz o necesitaría demasiados pasos.</translation>
    </message>
    <message>
        <source>The window&apos;s model flies: the field in the gap always speeds the particle up.</source>
        <translation>Vuela el modelo de la ventana: el campo en la rendija siempre acelera la partícula.</translation>
    </message>
    <message>
        <source>A real cyclotron flies: B = %1 T in the dees and the gap, d = %2 mm, R = %3 cm, for at most %4 µs.</source>
        <translation>Vuela un ciclotrón real: B = %1 T en las des y la rendija, d = %2 mm, R = %3 cm, durante %4 µs como máximo.</translation>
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
        <translation>detenido</translation>
    </message>
    <message>
        <source>left the dees</source>
        <translation>ha salido de las des</translation>
    </message>
    <message>
        <source>still inside after %1 µs: out of step with the generator</source>
        <translation>todavía dentro tras %1 µs: desfasado respecto al generador</translation>
    </message>
    <message>
        <source>Generator:</source>
        <translation>Generador:</translation>
    </message>
    <message>
        <source>f [MHz]:</source>
        <translation>f [MHz]:</translation>
    </message>
    <message>
        <source>Tune to q·B/(2π·m)</source>
        <translation>Sintonizar a q·B/(2π·m)</translation>
    </message>
    <message>
        <source>Relativity</source>
        <translation>Relatividad</translation>
    </message>
    <message>
        <source>Field profile:</source>
        <translation>Perfil del campo:</translation>
    </message>
    <message>
        <source>Frequency programme:</source>
        <translation>Programa de frecuencia:</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>still in the gap after %1 µs: it never reached a dee</source>
        <translation>todavía en la rendija tras %1 µs: no ha llegado a ninguna de</translation>
    </message>
    <message>
        <source>still inside the dees after %1 µs</source>
        <translation>todavía dentro de las des tras %1 µs</translation>
    </message>
</context>
<context>
    <name>helixar::HelpWindow</name>
    <message>
        <source>%1 (on the picture)</source>
        <translation>%1 (en la imagen)</translation>
    </message>
    <message>
        <source>Helixar</source>
        <translation>Helixar</translation>
    </message>
    <message>
        <source>Helixar shows a proton in a cyclotron, seen from above: two hollow D-shaped electrodes, the dees (shaded grey), face each other across a narrow gap. A magnetic field B stands perpendicular to the picture, into it. A voltage U across the gap speeds the proton up at every crossing. The proton starts at rest in the middle of the gap; its path, drawn in blue, is a growing spiral until it leaves the dees and flies off straight.</source>
        <translation>Helixar muestra un protón en un ciclotrón, visto desde arriba: dos electrodos huecos en forma de D, las des (sombreadas en gris), están enfrentados y separados por una rendija estrecha. Un campo magnético B, perpendicular a la imagen, apunta hacia dentro de ella. Una tensión U entre las des acelera el protón cada vez que cruza la rendija. El protón parte del reposo en el centro de la rendija; su trayectoria, dibujada en azul, es una espiral que se va abriendo hasta que sale de las des y se aleja en línea recta.</translation>
    </message>
    <message>
        <source>The eleven magenta arrows in the gap show the direction of the electric field that speeds the proton up: up while it is in the right half, down in the left half. The black scale along the middle of the gap is in centimetres. The readout beside the picture gives the proton&apos;s speed in millions of metres a second.</source>
        <translation>Las once flechas magenta en la rendija muestran el sentido del campo eléctrico que acelera el protón: hacia arriba mientras está en la mitad derecha, hacia abajo en la izquierda. La escala negra a lo largo del centro de la rendija está en centímetros. El indicador junto a la imagen da la velocidad del protón en millones de metros por segundo.</translation>
    </message>
    <message>
        <source>The physics</source>
        <translation>La física</translation>
    </message>
    <message>
        <source>Inside a dee only the magnetic field acts. Its force q·v·B stands at right angles to the motion, so the proton keeps its speed and turns on a circle of radius r = m·v / (q·B). A half-turn takes T = π·m / (q·B), the same at every speed: this is why a cyclotron can drive its gap at one fixed frequency.</source>
        <translation>Dentro de las des solo actúa el campo magnético. La fuerza magnética, q·v·B, es perpendicular al movimiento, así que el protón conserva su rapidez y describe una circunferencia de radio r = m·v / (q·B). Media vuelta dura T = π·m / (q·B), sea cual sea la velocidad: por eso en un ciclotrón la tensión entre las des puede alternarse con una única frecuencia fija.</translation>
    </message>
    <message>
        <source>In the gap only the electric field U/d acts. Every crossing adds the energy q·U, the first one, from the middle of the gap, half of it; so after n passages ½·m·v² = q·U·(n − ½). A faster proton turns on a wider circle, until the radius reaches the dees&apos; radius R and it leaves with about v = q·B·R / m. A stronger field gives tighter circles, more crossings and a faster proton: at 0.10 T it leaves after 8 passages at 2.68×10⁶ m/s, at 0.20 T after 32 at 5.48×10⁶ m/s.</source>
        <translation>En la rendija solo actúa el campo eléctrico U/d. Cada cruce aporta la energía q·U, y el primero, desde el centro de la rendija, la mitad; así, tras n cruces, ½·m·v² = q·U·(n − ½). Un protón más rápido describe una circunferencia mayor, hasta que el radio alcanza el radio R de las des y sale con una velocidad de aproximadamente v = q·B·R / m. Un campo más intenso da circunferencias más cerradas, más cruces y un protón más rápido: con 0,10 T sale tras 8 cruces a 2,68×10⁶ m/s, con 0,20 T tras 32 a 5,48×10⁶ m/s.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the picture.</source>
        <translation>Libera el protón y lo sigue hasta que sale de la imagen.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>Ends the run. RUN stays off until RESET.</source>
        <translation>Detiene la simulación. INICIAR queda desactivado hasta que se pulse REINICIAR.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>Clears the picture and draws the apparatus afresh; turns RUN back on, also during a run, so that a second proton can be started.</source>
        <translation>Borra la imagen y vuelve a dibujar el aparato; reactiva INICIAR, también durante una simulación, para poder lanzar un segundo protón.</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>The slider sets the magnetic field from 0.10 to 0.20 T between runs.</source>
        <translation>El deslizador ajusta el campo magnético de 0,10 a 0,20 T entre simulaciones.</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Writes the picture to Helixar.jpeg (a Windows bitmap) in the folder Helixar was started from, now %1, replacing the last one.</source>
        <translation>Guarda la imagen en Helixar.jpeg (un mapa de bits de Windows) en la carpeta desde la que se inició Helixar, ahora %1, sustituyendo la anterior.</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Cierra el programa.</translation>
    </message>
    <message>
        <source>The right mouse button on the picture opens its menu: the speeds, pause, step, saving as, this help and About. &quot;Save picture as&quot; offers a PNG or BMP file in your Pictures folder, now %1, and can add a caption with the apparatus and the run&apos;s result.</source>
        <translation>El botón derecho del ratón sobre la imagen abre su menú: las velocidades, la pausa, el paso a paso, guardar como, esta ayuda y Acerca de. «Guardar imagen como» ofrece un archivo PNG o BMP en su carpeta Imágenes, ahora %1, y puede añadir un pie de imagen con el aparato y el resultado de la simulación.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Velocidades</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Move between the controls.</source>
        <translation>Pasar de un control a otro.</translation>
    </message>
    <message>
        <source>Press the focused button.</source>
        <translation>Pulsar el botón que tiene el foco.</translation>
    </message>
    <message>
        <source>Move the field slider when it has the focus.</source>
        <translation>Mover el deslizador del campo cuando tiene el foco.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu when it has the focus.</source>
        <translation>Abrir el menú de la imagen cuando tiene el foco.</translation>
    </message>
    <message>
        <source>Helixar Help</source>
        <translation>Ayuda de Helixar</translation>
    </message>
    <message>
        <source>Helixar %1</source>
        <translation>Helixar %1</translation>
    </message>
    <message>
        <source>A proton accelerated in a two-dee circular accelerator, for the classroom.</source>
        <translation>Aceleración de un protón en un acelerador circular de dos des, para el aula.</translation>
    </message>
    <message>
        <source>Source: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Código fuente: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>Acerca de Helixar</translation>
    </message>
    <message>
        <source>The motion is computed in time steps of 2×10⁻¹⁰ s. The apparatus: U = 5000 V, a gap of d = 4 cm, dees of radius R = 30 cm, B from 0.10 to 0.20 T. The window&apos;s proton has the designed q/m of 95 659 000 C/kg, about 0.14% below today&apos;s measured value; the model is classical, without relativity, which at these speeds would change the half-turn by less than 0.02%.</source>
        <translation>El movimiento se calcula en pasos de tiempo de 2×10⁻¹⁰ s. El aparato: U = 5000 V, una rendija de d = 4 cm, des de radio R = 30 cm, B de 0,10 a 0,20 T. El protón de la ventana tiene, por diseño, una carga específica q/m de 95 659 000 C/kg, alrededor de un 0,14 % por debajo del valor medido actualmente; el modelo es clásico, sin efectos relativistas, que a estas velocidades modificarían la duración de la media vuelta en menos de un 0,02 %.</translation>
    </message>
    <message>
        <source>Helixar is free software: you may share and change it under the GNU General Public License, version 3 or any later version (%1). It comes with no warranty.</source>
        <translation>Helixar es software libre: puede redistribuirlo y modificarlo según los términos de la Licencia Pública General de GNU (GNU General Public License), versión 3 o cualquier versión posterior (%1). Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>The licence: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>El texto de la licencia: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>El laboratorio</translation>
    </message>
    <message>
        <source>While the spiral grows the lab shows the gap passages, the kinetic energy, the orbit radius m·v/(q·B), the last half-turn beside π·m/(q·B), the cyclotron frequency q·B/(2π·m), the flight time and the speed. Beside the final energy stands q²·B²·R²/(2·m), the energy of an arc as wide as the dees: the particle leaves from its last arc, a little inside R, and so with less. Twice the voltage gives about half the passages, and where the last arc then lies decides the final energy.</source>
        <translation>Mientras crece la espiral, el laboratorio muestra los cruces de la rendija, la energía cinética, el radio de la órbita m·v/(q·B), la última media vuelta junto a π·m/(q·B), la frecuencia de ciclotrón q·B/(2π·m), el tiempo de vuelo y la velocidad. Junto a la energía final está q²·B²·R²/(2·m), la energía de un arco tan ancho como las des: la partícula sale desde su último arco, algo dentro de R, y por eso con menos energía. El doble de tensión da más o menos la mitad de cruces, y dónde queda entonces el último arco decide la energía final.</translation>
    </message>
    <message>
        <source>The charts show the energy after each passage beside q·U·(n − ½), and the time of each half-turn beside π·m/(q·B). The last four runs stay behind the newest, each in a colour and marker of its own, with their numbers in a table, until &quot;Clear earlier runs&quot;. &quot;Export table…&quot; writes the passages as CSV, after lines starting with # that say what was flown; &quot;Export figure…&quot; writes the orbit and both charts as SVG or PNG.</source>
        <translation>Las gráficas muestran la energía después de cada cruce junto a q·U·(n − ½), y la duración de cada media vuelta junto a π·m/(q·B). Las cuatro últimas simulaciones quedan detrás de la más reciente, cada una con su propio color y marcador, con sus valores en una tabla, hasta «Borrar simulaciones anteriores». «Exportar tabla…» escribe los cruces en CSV, tras unas líneas que empiezan por # y dicen qué se simuló; «Exportar figura…» escribe la órbita y las dos gráficas en SVG o PNG.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right moves the proton on to its next gap crossing and pauses it there, whichever control but the slider has the focus. The picture&apos;s upper left corner shows the pause and a slower speed. The speed chosen last holds at the next start.</source>
        <translation>La pausa congela el protón y su imagen. Durante una simulación, la tecla de flecha derecha lleva el protón hasta su siguiente cruce de la rendija y lo deja allí en pausa, tenga el foco el control que sea, salvo el deslizador. La esquina superior izquierda de la imagen indica la pausa o una velocidad reducida. La última velocidad elegida se mantiene en el siguiente inicio.</translation>
    </message>
    <message>
        <source>Raise or lower the field by 0.01 T when the slider has the focus.</source>
        <translation>Subir o bajar el campo en 0,01 T cuando el deslizador tiene el foco.</translation>
    </message>
    <message>
        <source>Raise or lower the field by ten steps, 0.10 T, when the slider has the focus.</source>
        <translation>Subir o bajar el campo diez pasos, 0,10 T, cuando el deslizador tiene el foco.</translation>
    </message>
    <message>
        <source>Set the field to 0.10 T or 0.20 T when the slider has the focus.</source>
        <translation>Poner el campo en 0,10 T o en 0,20 T cuando el deslizador tiene el foco.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Flecha izquierda, flecha derecha</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Flecha arriba, flecha abajo</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Re Pág, Av Pág</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Inicio, Fin</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menú, Mayús+F10</translation>
    </message>
    <message>
        <source>The lab (the key L, or &quot;Lab…&quot; in the picture&apos;s menu) opens beside the picture for the questions a class asks: twice the voltage? a deuteron? an alpha particle? Between runs it chooses the particle, the dee voltage U, and the field B (the slider&apos;s or its own), the gap d and the dees&apos; radius R; while the lab sets the field, the slider is off. &quot;Proton (the window&apos;s)&quot; is the window&apos;s own proton, with the designed q/m; the other particles have CODATA 2018&apos;s values. L again, or &quot;Close the lab&quot;, gives the window back as it was.</source>
        <translation>El laboratorio (la tecla L, o «Laboratorio…» en el menú de la imagen) se abre junto a la imagen para las preguntas que hace una clase: ¿el doble de tensión? ¿un deuterón? ¿una partícula alfa? Entre simulaciones elige la partícula, la tensión aceleradora U y el campo B (el del deslizador o uno propio), la rendija d y el radio de las des R; mientras el laboratorio fija el campo, el deslizador queda desactivado. «Protón (el de la ventana)» es el protón del programa, con el q/m de su diseño; las demás partículas tienen los valores de CODATA 2018. L otra vez, o «Cerrar el laboratorio», devuelve la ventana tal como estaba.</translation>
    </message>
    <message>
        <source>In a real cyclotron the energy at the dees&apos; edge takes the field there, B(R): B in the uniform field, B·γ(R) in the isochronous one. Flown with relativity, it is √((q·B(R)·R·c)² + (m·c²)²) − m·c², the kinetic energy of the momentum q·B(R)·R, which lies below q²·B(R)²·R²/(2·m).</source>
        <translation>En un ciclotrón real, la energía en el borde de las des toma el campo allí, B(R): B en el campo uniforme, B·γ(R) en el isócrono. Con relatividad vale √((q·B(R)·R·c)² + (m·c²)²) − m·c², la energía cinética del momento q·B(R)·R, que queda por debajo de q²·B(R)²·R²/(2·m).</translation>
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
        <translation>«%1» no es un número entero de voltios.</translation>
    </message>
    <message>
        <source>%1 V lies outside %2 to %3 V.</source>
        <translation>%1 V está fuera del intervalo de %2 a %3 V.</translation>
    </message>
    <message>
        <source>The voltage stays %1 V.</source>
        <translation>La tensión sigue siendo %1 V.</translation>
    </message>
    <message>
        <source>Proton (the window&apos;s)</source>
        <translation>Protón (el de la ventana)</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Protón</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Deuterón</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Partícula alfa</translation>
    </message>
    <message>
        <source>At %1 V the run would take more steps than a run may.</source>
        <translation>Con %1 V la simulación necesitaría más pasos de los permitidos.</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>Este aparato no se puede simular.</translation>
    </message>
    <message>
        <source>Helixar lab</source>
        <translation>Laboratorio de Helixar</translation>
    </message>
    <message>
        <source>Particle</source>
        <translation>Partícula</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Dee voltage U:</source>
        <translation>Tensión aceleradora U:</translation>
    </message>
    <message>
        <source>Dee voltage U</source>
        <translation>Tensión aceleradora U</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>La simulación</translation>
    </message>
    <message>
        <source>Clear earlier runs</source>
        <translation>Borrar simulaciones anteriores</translation>
    </message>
    <message>
        <source>Export table…</source>
        <translation>Exportar tabla…</translation>
    </message>
    <message>
        <source>Export figure…</source>
        <translation>Exportar figura…</translation>
    </message>
    <message>
        <source>Energy after each gap passage</source>
        <translation>Energía tras cada cruce de la rendija</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>Duración de cada media vuelta</translation>
    </message>
    <message>
        <source>Gap passages</source>
        <translation>Cruces de la rendija</translation>
    </message>
    <message>
        <source>Kinetic energy</source>
        <translation>Energía cinética</translation>
    </message>
    <message>
        <source>Orbit radius</source>
        <translation>Radio de la órbita</translation>
    </message>
    <message>
        <source>Last half-turn</source>
        <translation>Última media vuelta</translation>
    </message>
    <message>
        <source>Cyclotron frequency</source>
        <translation>Frecuencia de ciclotrón</translation>
    </message>
    <message>
        <source>Flight time</source>
        <translation>Tiempo de vuelo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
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
        <translation>La elección se aplicará cuando termine la simulación.</translation>
    </message>
    <message>
        <source>Export the figure</source>
        <translation>Exportar la figura</translation>
    </message>
    <message>
        <source>SVG figure (*.svg)</source>
        <translation>Figura SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Export the passage table</source>
        <translation>Exportar la tabla de cruces</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.

%2</source>
        <translation>No se pudo escribir el archivo %1.

%2</translation>
    </message>
    <message>
        <source>At %1 V the %2 would start outside the dees at the weakest field; at most %3 V.</source>
        <translation>Con %1 V, la partícula (%2) partiría fuera de las des con el campo más débil; como máximo %3 V.</translation>
    </message>
    <message>
        <source>No earlier runs</source>
        <translation>No hay simulaciones anteriores</translation>
    </message>
    <message>
        <source>Earlier runs: %1</source>
        <translation>Simulaciones anteriores: %1</translation>
    </message>
    <message>
        <source>At the dees&apos; edge</source>
        <translation>En el borde de las des</translation>
    </message>
    <message>
        <source>The window&apos;s proton flies with the charge-to-mass ratio of the design, 95 659 000 C/kg; the other particles with CODATA 2018&apos;s values.</source>
        <translation>El protón de la ventana principal vuela con la carga específica del programa, 95 659 000 C/kg; las demás partículas, con los valores de CODATA 2018.</translation>
    </message>
    <message>
        <source>It left from its last arc at r = %1 cm, inside R = %2 cm, so with less energy.</source>
        <translation>Salió desde su último arco, de radio r = %1 cm, dentro de R = %2 cm, y por eso con menos energía.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 passages, %3, %4, %5</source>
        <translation>
            <numerusform>%1: %2 cruce, %3, %4, %5</numerusform>
            <numerusform>%1: %2 cruces, %3, %4, %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Earlier runs</source>
        <translation>Simulaciones anteriores</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Cruces</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>This run flies %1 V; the %2 V entered is taken when it has ended.</source>
        <translation>Esta simulación usa %1 V; los %2 V introducidos se aplicarán cuando termine.</translation>
    </message>
    <message>
        <source>Close the lab</source>
        <translation>Cerrar el laboratorio</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generador</translation>
    </message>
    <message>
        <source>Scroll the pages left</source>
        <translation>Desplazar las páginas a la izquierda</translation>
    </message>
    <message>
        <source>Scroll the pages right</source>
        <translation>Desplazar las páginas a la derecha</translation>
    </message>
    <message>
        <source>%1: 1 passage, %2, %3, %4</source>
        <translation>%1: 1 cruce, %2, %3, %4</translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees of this apparatus.</source>
        <translation>A %1 V la partícula partiría fuera de las des de este aparato.</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster.</source>
        <translation>La partícula saldría de las des a la velocidad de la luz o más rápido.</translation>
    </message>
    <message>
        <source>Phase and voltage</source>
        <translation>Fase y tensión</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>Fase del generador en cada cruce</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>Tensión del generador U(t)</translation>
    </message>
    <message>
        <source>Lab closed</source>
        <translation>Laboratorio cerrado</translation>
    </message>
</context>
<context>
    <name>helixar::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>helixar::PaceMenu</name>
    <message>
        <source>%1 µs of flight a second</source>
        <translation>%1 µs de vuelo por segundo</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step to the next gap crossing</source>
        <translation>Avanzar hasta el siguiente cruce de la rendija</translation>
    </message>
    <message>
        <source>Stepping to the next gap crossing</source>
        <translation>Avanzando hasta el siguiente cruce de la rendija</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>%1 microseconds of flight a second</source>
        <translation>%1 microsegundos de vuelo por segundo</translation>
    </message>
    <message>
        <source>1 microsecond of flight a second</source>
        <translation>1 microsegundo de vuelo por segundo</translation>
    </message>
</context>
<context>
    <name>helixar::PictureCommands</name>
    <message>
        <source>Save picture as…</source>
        <translation>Guardar imagen como…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>Acerca de Helixar</translation>
    </message>
</context>
<context>
    <name>helixar::SaveAs</name>
    <message>
        <source>Proton</source>
        <translation>Protón</translation>
    </message>
    <message>
        <source>Proton (CODATA 2018)</source>
        <translation>Protón (CODATA 2018)</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Deuterón</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Partícula alfa</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 cruce de la rendija</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>%1 cruce de la rendija</numerusform>
            <numerusform>%1 cruces de la rendija</numerusform>
        </translation>
    </message>
    <message>
        <source>No run on this picture yet</source>
        <translation>Aún no hay ninguna simulación en esta imagen</translation>
    </message>
    <message>
        <source>%1, final speed %2</source>
        <translation>%1, velocidad final %2</translation>
    </message>
    <message>
        <source>Run in progress: %1 so far, speed %2</source>
        <translation>Simulación en curso: %1 hasta ahora, velocidad %2</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Windows bitmap (*.bmp)</source>
        <translation>Mapa de bits de Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>Add a caption with the apparatus and the run&apos;s result</source>
        <translation>Añadir un pie de imagen con el aparato y el resultado de la simulación</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>helixar::ZoomMenu</name>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
</context>
</TS>
