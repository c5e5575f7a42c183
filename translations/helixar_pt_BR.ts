<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Captions</name>
    <message>
        <source>V = %1E06 m / s</source>
        <translation>V = %1E06 m / s</translation>
    </message>
    <message>
        <source>ACCELERATION OF A PROTON</source>
        <translation>ACELERAÇÃO DE UM PRÓTON</translation>
    </message>
    <message>
        <source>ACCELERATION OF A DEUTERON</source>
        <translation>ACELERAÇÃO DE UM DÊUTERON</translation>
    </message>
    <message>
        <source>ACCELERATION OF AN ALPHA PARTICLE</source>
        <translation>ACELERAÇÃO DE UMA PARTÍCULA ALFA</translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>d (DEES) = %1 cm</source>
        <translation>d (DÊS) = %1 cm</translation>
    </message>
    <message>
        <source>Radius: %1 cm</source>
        <translation>Raio: %1 cm</translation>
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
            <numerusform>d, a fenda entre os dês, = %1 centímetro</numerusform>
            <numerusform>d, a fenda entre os dês, = %1 centímetros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Radius: %1 centimetres</source>
        <translation>
            <numerusform>Raio: %1 centímetro</numerusform>
            <numerusform>Raio: %1 centímetros</numerusform>
        </translation>
    </message>
    <message>
        <source>d (DEES) = %1 mm</source>
        <translation>d (DÊS) = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>d, the gap between the dees, = %1 millimetres</source>
        <translation>
            <numerusform>d, a fenda entre os dês, = %1 milímetro</numerusform>
            <numerusform>d, a fenda entre os dês, = %1 milímetros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Orbit in the apparatus</source>
        <translation>Trajetória no aparelho</translation>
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
        <translation>Energia após cada passagem pela fenda</translation>
    </message>
    <message>
        <source>gap passage n</source>
        <translation>passagem pela fenda n</translation>
    </message>
    <message>
        <source>kinetic energy (keV)</source>
        <translation>energia cinética (keV)</translation>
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
        <translation>Duração de cada meia-volta</translation>
    </message>
    <message>
        <source>half-turn</source>
        <translation>meia-volta</translation>
    </message>
    <message>
        <source>time (ns)</source>
        <translation>tempo (ns)</translation>
    </message>
    <message>
        <source>no complete half-turn</source>
        <translation>nenhuma meia-volta completa</translation>
    </message>
    <message>
        <source>ideal π·m/(q·B) = %1 ns</source>
        <translation>ideal π·m/(q·B) = %1 ns</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>Fase do gerador em cada passagem</translation>
    </message>
    <message>
        <source>phase (degrees)</source>
        <translation>fase (graus)</translation>
    </message>
    <message>
        <source>no crossing of the gap&apos;s middle</source>
        <translation>nenhuma passagem pelo meio da fenda</translation>
    </message>
    <message>
        <source>accelerating peak, 0°</source>
        <translation>pico acelerador, 0°</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>Tensão do gerador U(t)</translation>
    </message>
    <message>
        <source>flight time (µs)</source>
        <translation>tempo de voo (µs)</translation>
    </message>
    <message>
        <source>U (kV)</source>
        <translation>U (kV)</translation>
    </message>
    <message>
        <source>crossing of the gap&apos;s middle</source>
        <translation>passagem pelo meio da fenda</translation>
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
        <translation>O gerador, a fase e as curas</translation>
    </message>
    <message>
        <source>The lab chooses the generator that drives the gap. &quot;Follows the particle&quot; is the window&apos;s own: the field in the gap always points the way that speeds the particle up, like an ideal switch. &quot;Sinusoidal&quot; gives U(t) = U·cos(2π·f·t + φ₀), t the flight time since the release; &quot;Direct&quot; keeps U constant. With either, or with relativity, a field profile or a frequency programme, a real cyclotron flies: the field B fills the dees and the gap, the particle moves under both fields in the gap, and the run ends when it leaves or at a time limit.</source>
        <translation>O laboratório escolhe o gerador que alimenta a fenda. “Segue a partícula” é o da janela: o campo na fenda aponta sempre para onde acelera a partícula, como uma chave ideal. “Senoidal” dá U(t) = U·cos(2π·f·t + φ₀), t o tempo de voo desde a largada; “Contínua” mantém U constante. Com qualquer um deles, ou com relatividade, um perfil de campo ou um programa de frequência, voa um cíclotron real: o campo B preenche os dês e a fenda, a partícula se move ali sob os dois campos, e a simulação termina quando ela sai ou num tempo limite.</translation>
    </message>
    <message>
        <source>The phase of a crossing is the generator&apos;s phase as the particle crosses the middle of the gap, from the accelerating peak: at 0° it gains the whole q·U, at 90° nothing, beyond that it loses. It stays in step when f is the revolution frequency f = q·B / (2π·m), which the Tune button sets. Out of tune by δ = f / f₀ − 1, the phase moves by about 180°·δ at every crossing: the energy rises to a highest value and falls back. Under a direct voltage, what one crossing gives the next takes back, so the energy never passes q·U / 2.</source>
        <translation>A fase de uma travessia é a do gerador quando a partícula cruza o meio da fenda, medida a partir do pico acelerador: a 0° ela ganha todo o q·U, a 90° nada, além disso perde. Ela fica em sintonia quando f é a frequência de revolução f = q·B / (2π·m), que o botão de sintonia ajusta. Fora de sintonia por δ = f / f₀ − 1, a fase anda cerca de 180°·δ a cada travessia: a energia sobe até um máximo e volta a cair. Com tensão contínua, o que uma travessia dá a seguinte tira, e a energia nunca passa de q·U / 2.</translation>
    </message>
    <message>
        <source>With relativity the momentum γ·m·v obeys the force, with γ = 1 / √(1 − v² / c²), and the kinetic energy is (γ − 1)·m·c². The half-turn grows to γ·π·m / (q·B), so at a fixed frequency the particle falls behind the generator. Its highest energy is about √(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ the phase after the first crossing: near 1.6 MeV for a proton at 1 T and 5 kV.</source>
        <translation>Com relatividade, o momento γ·m·v obedece à força, com γ = 1 / √(1 − v² / c²), e a energia cinética é (γ − 1)·m·c². A meia-volta dura γ·π·m / (q·B), e assim, com frequência fixa, a partícula fica para trás do gerador. Sua maior energia é cerca de √(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ a fase após a primeira travessia: perto de 1,6 MeV para um próton a 1 T e 5 kV.</translation>
    </message>
    <message>
        <source>Real machines cure it in two ways. An isochronous cyclotron lets the field grow with the radius, B(r) = B·γ(r), so that the half-turn stays π·m / (q·B) at every energy. A synchrocyclotron lowers its frequency as the particle gains energy, f = q·B / (2π·γ·m). Either way the proton leaves the dees with the energy of the momentum q·B·R.</source>
        <translation>As máquinas reais resolvem isso de duas formas. Um cíclotron isócrono faz o campo crescer com o raio, B(r) = B·γ(r), para que a meia-volta dure π·m / (q·B) em qualquer energia. Um sincrociclotron baixa sua frequência conforme a partícula ganha energia, f = q·B / (2π·γ·m). De qualquer modo, o próton sai dos dês com a energia do momento q·B·R.</translation>
    </message>
    <message>
        <source>The presets set the particle, the voltage, the apparatus and the generator for one lesson each and say in one line what to watch. The lab says which apparatus flies, and the window&apos;s captions show its field, gap and radius; a dee radius above 30 cm is drawn smaller, to fit the picture.</source>
        <translation>As predefinições ajustam a partícula, a tensão, o aparelho e o gerador para uma aula cada uma e dizem numa linha o que observar. O laboratório diz qual aparelho voa, e as legendas da janela mostram seu campo, sua fenda e seu raio; um raio dos dês acima de 30 cm é desenhado menor, para caber na imagem.</translation>
    </message>
    <message>
        <source>phi</source>
        <translation>fi</translation>
    </message>
    <message>
        <source>gamma</source>
        <translation>gama</translation>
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
        <translation>O próton da janela principal</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Próton</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Dêuteron</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Partícula alfa</translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, left at %5 million metres per second</source>
        <translation>%1, %2 volts: %3, %4 quiloelétron-volts, saiu a %5 milhões de metros por segundo</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 passagem pela fenda</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>%1 passagem pela fenda</numerusform>
            <numerusform>%1 passagens pela fenda</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy after each gap passage: no passage yet</source>
        <translation>Energia após cada passagem pela fenda: ainda nenhuma passagem</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts below the ideal line at every passage</source>
        <translation>em cada passagem %1 quiloelétron-volts abaixo da reta ideal</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts below the ideal line</source>
        <translation>de %1 a %2 quiloelétron-volts abaixo da reta ideal</translation>
    </message>
    <message>
        <source>%1 kiloelectronvolts above the ideal line at every passage</source>
        <translation>em cada passagem %1 quiloelétron-volts acima da reta ideal</translation>
    </message>
    <message>
        <source>%1 to %2 kiloelectronvolts above the ideal line</source>
        <translation>de %1 a %2 quiloelétron-volts acima da reta ideal</translation>
    </message>
    <message>
        <source>within %1 kiloelectronvolts of the ideal line at every passage</source>
        <translation>em cada passagem a no máximo %1 quiloelétron-volts da reta ideal</translation>
    </message>
    <message>
        <source>Energy after each gap passage: %1, from %2 to %3 kiloelectronvolts, %4</source>
        <translation>Energia após cada passagem pela fenda: %1, de %2 a %3 quiloelétron-volts, %4</translation>
    </message>
    <message>
        <source>1 passage</source>
        <translation>1 passagem</translation>
    </message>
    <message numerus="yes">
        <source>%1 passages</source>
        <translation>
            <numerusform>%1 passagem</numerusform>
            <numerusform>%1 passagens</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: no whole half-turn yet; the ideal is %1 nanoseconds</source>
        <translation>Duração de cada meia-volta: ainda nenhuma meia-volta completa; a ideal é de %1 nanossegundos</translation>
    </message>
    <message>
        <source>1 half-turn</source>
        <translation>1 meia-volta</translation>
    </message>
    <message numerus="yes">
        <source>%1 half-turns</source>
        <translation>
            <numerusform>%1 meia-volta</numerusform>
            <numerusform>%1 meias-voltas</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of each half-turn: %1 of %2 nanoseconds; the ideal is %3 nanoseconds</source>
        <translation>Duração de cada meia-volta: %1 de %2 nanossegundos; a ideal é de %3 nanossegundos</translation>
    </message>
    <message>
        <source>Time of each half-turn: %1, from %2 to %3 nanoseconds, the last %4; the ideal is %5 nanoseconds</source>
        <translation>Duração de cada meia-volta: %1, de %2 a %3 nanossegundos, a última %4; a ideal é de %5 nanossegundos</translation>
    </message>
    <message>
        <source>Figure exported to %1</source>
        <translation>Figura exportada para %1</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabela exportada para %1</translation>
    </message>
    <message numerus="yes">
        <source>Dee voltage: %1 volts</source>
        <translation>
            <numerusform>Tensão entre os dês: %1 volt</numerusform>
            <numerusform>Tensão entre os dês: %1 volts</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, at %5 million metres per second</source>
        <translation>%1, %2 volts: %3, %4 quiloelétron-volts, a %5 milhões de metros por segundo</translation>
    </message>
    <message>
        <source>Generator phase at each passage: no crossing of the gap&apos;s middle yet</source>
        <translation>Fase do gerador em cada passagem: ainda nenhuma passagem pelo meio da fenda</translation>
    </message>
    <message>
        <source>Generator phase at each passage: %1, from %2 to %3 degrees, the last %4 degrees; 0 degrees is the accelerating peak</source>
        <translation>Fase do gerador em cada passagem: %1, de %2 a %3 graus, a última a %4 graus; 0 grau é o máximo que acelera</translation>
    </message>
    <message>
        <source>1 crossing</source>
        <translation>1 passagem</translation>
    </message>
    <message numerus="yes">
        <source>%1 crossings</source>
        <translation>
            <numerusform>%1 passagem</numerusform>
            <numerusform>%1 passagens</numerusform>
        </translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: no crossing yet</source>
        <translation>Tensão do gerador ao longo de %1 microssegundos, com pico de %2 quilovolts: ainda nenhuma passagem</translation>
    </message>
    <message>
        <source>Generator voltage over %1 microseconds, its peak %2 kilovolts: %3, meeting %4 to %5 kilovolts along the particle&apos;s way, the last %6 kilovolts</source>
        <translation>Tensão do gerador ao longo de %1 microssegundos, com pico de %2 quilovolts: %3, de %4 a %5 quilovolts no sentido da partícula, a última a %6 quilovolts</translation>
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
        <translation>Não foi possível fazer o desenho.</translation>
    </message>
    <message>
        <source>proton (the window&apos;s)</source>
        <translation>próton (como na janela principal)</translation>
    </message>
    <message>
        <source>proton</source>
        <translation>próton</translation>
    </message>
    <message>
        <source>deuteron</source>
        <translation>dêuteron</translation>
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
        <translation>passagem,energia (keV),energia ideal (keV),meia-volta (ns),meia-volta ideal (ns)</translation>
    </message>
    <message>
        <source>Helixar: orbit, energy after each gap passage, time of each half-turn</source>
        <translation>Helixar: trajetória, energia após cada passagem pela fenda, duração de cada meia-volta</translation>
    </message>
    <message>
        <source># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 gap passages, final energy %7 keV, cyclotron frequency %8 MHz, flight time %9 ns</source>
        <translation># %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 passagens pela fenda, energia final %7 keV, frequência de cíclotron %8 MHz, tempo de voo %9 ns</translation>
    </message>
    <message>
        <source># Helixar lab: the run below</source>
        <translation># Laboratório do Helixar: a simulação da tabela</translation>
    </message>
    <message>
        <source># earlier runs kept, the newest first:</source>
        <translation># simulações anteriores, a mais recente primeiro:</translation>
    </message>
    <message>
        <source>#   its generator, as helixar-orbit&apos;s options: %1</source>
        <translation>#   seu gerador, como opções do helixar-orbit: %1</translation>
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
        <translation>, título</translation>
    </message>
</context>
<context>
    <name>SpokenFormulas</name>
    <message>
        <source>coulomb per kilogram</source>
        <translation>coulomb por quilograma</translation>
    </message>
    <message>
        <source>metre per second</source>
        <translation>metro por segundo</translation>
    </message>
    <message>
        <source>microsecond</source>
        <translation>microssegundo</translation>
    </message>
    <message>
        <source>nanosecond</source>
        <translation>nanossegundo</translation>
    </message>
    <message>
        <source>kiloelectronvolt</source>
        <translation>quiloelétron-volt</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>mega-hertz</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centímetro</translation>
    </message>
    <message>
        <source>kilovolt</source>
        <translation>quilovolt</translation>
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
        <translation>ao quadrado</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>ao cubo</translation>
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
        <translation>vezes</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>um meio</translation>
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
        <translation>sobre</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>em %1</translation>
    </message>
    <message>
        <source>megaelectronvolt</source>
        <translation>megaelétron-volt</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>a raiz quadrada de</translation>
    </message>
    <message>
        <source>nought</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>one</source>
        <translation>um</translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>coulomb por quilograma</numerusform>
            <numerusform>coulombs por quilograma</numerusform>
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
            <numerusform>microssegundo</numerusform>
            <numerusform>microssegundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>nanossegundo</numerusform>
            <numerusform>nanossegundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>megaelétron-volt</numerusform>
            <numerusform>megaelétron-volts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>quiloelétron-volt</numerusform>
            <numerusform>quiloelétron-volts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>mega-hertz</numerusform>
            <numerusform>mega-hertz</numerusform>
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
            <numerusform>quilovolt</numerusform>
            <numerusform>quilovolts</numerusform>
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
        <translation>grau</translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <comment>after a decimal fraction</comment>
        <translation>
            <numerusform>grau</numerusform>
            <numerusform>graus</numerusform>
        </translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>sinal de mais</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>sinal de menos</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>sinal de igual</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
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
        <translation> mais </translation>
    </message>
    <message numerus="yes">
        <source>coulombs per kilogram</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>coulomb por quilograma</numerusform>
            <numerusform>coulombs por quilograma</numerusform>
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
            <numerusform>microssegundo</numerusform>
            <numerusform>microssegundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nanoseconds</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>nanossegundo</numerusform>
            <numerusform>nanossegundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megaelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>megaelétron-volt</numerusform>
            <numerusform>megaelétron-volts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kiloelectronvolts</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>quiloelétron-volt</numerusform>
            <numerusform>quiloelétron-volts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>megahertz</source>
        <comment>after a whole number</comment>
        <translation>
            <numerusform>mega-hertz</numerusform>
            <numerusform>mega-hertz</numerusform>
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
            <numerusform>quilovolt</numerusform>
            <numerusform>quilovolts</numerusform>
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
            <numerusform>grau</numerusform>
            <numerusform>graus</numerusform>
        </translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Seta para a esquerda</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Seta para a direita</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Seta para cima</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Seta para baixo</translation>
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
        <translation>Espaço</translation>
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
        <translation>mais</translation>
    </message>
</context>
<context>
    <name>helixar::Announcer</name>
    <message>
        <source>Speed: %1</source>
        <translation>Velocidade: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Retomado</translation>
    </message>
    <message>
        <source>Speed and pause menu</source>
        <translation>Menu de velocidade e pausa</translation>
    </message>
    <message>
        <source>%1 million metres per second</source>
        <translation>%1 milhões de metros por segundo</translation>
    </message>
    <message>
        <source>Running, B %1</source>
        <translation>Simulação em andamento, B %1</translation>
    </message>
    <message>
        <source>Run stopped</source>
        <translation>Simulação interrompida</translation>
    </message>
    <message>
        <source>Run ended</source>
        <translation>Simulação encerrada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Picture cleared</source>
        <translation>Imagem apagada</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Imagem salva em %1</translation>
    </message>
    <message>
        <source>Gap passages: %1, %2</source>
        <translation>Passagens pela fenda: %1, %2</translation>
    </message>
    <message>
        <source>Reset starts a new run</source>
        <translation>Reiniciar prepara uma nova simulação</translation>
    </message>
    <message>
        <source>Crossing %1: %2</source>
        <translation>Travessia %1: %2</translation>
    </message>
    <message>
        <source>Picture cleared, the Run button is on again</source>
        <translation>Imagem apagada, o botão Iniciar está ativo de novo</translation>
    </message>
    <message>
        <source>No run is under way; the Run button stays off until Reset</source>
        <translation>Nenhuma simulação em andamento; o botão Iniciar fica inativo até pressionar Reiniciar</translation>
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
        <translation>“%1” não é um número de teslas com no máximo duas casas decimais.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of millimetres.</source>
        <translation>“%1” não é um número inteiro de milímetros.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of centimetres.</source>
        <translation>“%1” não é um número inteiro de centímetros.</translation>
    </message>
    <message>
        <source>%1 %2 lies outside %3 to %4 %2.</source>
        <translation>%1 %2 está fora do intervalo de %3 a %4 %2.</translation>
    </message>
    <message>
        <source>The field stays %1 T.</source>
        <translation>O campo continua em %1 T.</translation>
    </message>
    <message>
        <source>The gap stays %1 mm.</source>
        <translation>A fenda continua com %1 mm.</translation>
    </message>
    <message>
        <source>The radius stays %1 cm.</source>
        <translation>O raio continua com %1 cm.</translation>
    </message>
    <message>
        <source>Field B:</source>
        <translation>Campo B:</translation>
    </message>
    <message>
        <source>Gap d:</source>
        <translation>Fenda d:</translation>
    </message>
    <message>
        <source>Dee radius R:</source>
        <translation>Raio dos dês R:</translation>
    </message>
    <message>
        <source>B from the slider</source>
        <translation>B do controle deslizante</translation>
    </message>
    <message>
        <source>The lab&apos;s magnetic field B in tesla</source>
        <translation>Campo magnético B do laboratório em teslas</translation>
    </message>
    <message>
        <source>Gap d between the dees in millimetres</source>
        <translation>Fenda d entre os dês em milímetros</translation>
    </message>
    <message>
        <source>Dee radius R in centimetres</source>
        <translation>Raio dos dês R em centímetros</translation>
    </message>
    <message>
        <source>The run would take more steps than a run may.</source>
        <translation>A simulação precisaria de mais passos do que o permitido.</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>Este aparelho não pode ser simulado.</translation>
    </message>
    <message>
        <source>The apparatus waits until the run has ended.</source>
        <translation>O aparelho espera até a simulação terminar.</translation>
    </message>
    <message>
        <source>The slider&apos;s fields cannot fly this apparatus; the field stays the lab&apos;s.</source>
        <translation>Com os campos do controle deslizante este aparelho não pode ser simulado; o campo continua o do laboratório.</translation>
    </message>
    <message>
        <source>Magnetic field B from the slider</source>
        <translation>Campo magnético B do controle deslizante</translation>
    </message>
    <message>
        <source>Magnetic field B: %1 tesla</source>
        <translation>Campo magnético B: %1 teslas</translation>
    </message>
    <message numerus="yes">
        <source>Gap d: %1 millimetres</source>
        <translation>
            <numerusform>Fenda d: %1 milímetro</numerusform>
            <numerusform>Fenda d: %1 milímetros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dee radius R: %1 centimetres</source>
        <translation>
            <numerusform>Raio dos dês R: %1 centímetro</numerusform>
            <numerusform>Raio dos dês R: %1 centímetros</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees: the field is too weak or the dees too small.</source>
        <translation>Com %1 V a partícula partiria fora dos dês: o campo é fraco demais ou os dês pequenos demais.</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster: choose relativity, a weaker field or smaller dees.</source>
        <translation>A partícula sairia dos dês à velocidade da luz ou mais rápido: escolha a relatividade, um campo mais fraco ou dês menores.</translation>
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
        <translation>SAIR</translation>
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
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>Imagem do acelerador</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>Os dois dês vistos de cima, as setas do campo elétrico na fenda e a trajetória do próton. O botão direito do mouse, a tecla Menu ou Shift+F10 abre um menu com as velocidades da simulação e a pausa; as teclas 1 a 4 escolhem a velocidade e a tecla P pausa, com o foco em qualquer controle</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>Libera o próton e o acompanha até ele sair da imagem</translation>
    </message>
    <message>
        <source>Ends the run</source>
        <translation>Encerra a simulação</translation>
    </message>
    <message>
        <source>Saves the picture to %1</source>
        <translation>Salva a imagem em %1</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Fecha o programa</translation>
    </message>
    <message>
        <source>Magnetic field B in tesla</source>
        <translation>Campo magnético B em tesla</translation>
    </message>
    <message>
        <source>Proton speed</source>
        <translation>Velocidade do próton</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>A pasta %1 não existe mais.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>Não foi possível salvar a imagem em %1.

%2</translation>
    </message>
    <message>
        <source>Steps of 0.01 from %1 to %2 tesla, now %3</source>
        <translation>Passos de 0,01 de %1 a %2 tesla; valor atual: %3</translation>
    </message>
    <message>
        <source>B in tesla</source>
        <translation>B em tesla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns the Run button back on</source>
        <translation>Apaga a imagem, redesenha o aparelho e reativa o botão Iniciar</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ruler: one mark is %1 cm</source>
        <translation>Régua: cada marca vale %1 cm</translation>
    </message>
    <message>
        <source>Gap not to scale: %1 mm wide</source>
        <translation>Fenda fora de escala: %1 mm de largura</translation>
    </message>
    <message>
        <source>Trail: one turn in %1 drawn</source>
        <translation>Trajetória: uma volta a cada %1 desenhada</translation>
    </message>
</context>
<context>
    <name>helixar::GeneratorControls</name>
    <message>
        <source>In tune</source>
        <translation>Em sintonia</translation>
    </message>
    <message>
        <source>Watch the phase: it stays near 0° at every crossing, and the proton leaves the dees.</source>
        <translation>Observe a fase: ela fica perto de 0° a cada travessia, e o próton sai dos dês.</translation>
    </message>
    <message>
        <source>Out of tune by 2%</source>
        <translation>Fora de sintonia em 2%</translation>
    </message>
    <message>
        <source>Watch the phase drift by about 3.6° a crossing: the energy rises, then falls back.</source>
        <translation>Observe a fase derivar cerca de 3,6° por travessia: a energia sobe e depois volta a cair.</translation>
    </message>
    <message>
        <source>Direct voltage</source>
        <translation>Tensão contínua</translation>
    </message>
    <message>
        <source>Watch the energy: what one crossing gives, the next takes back; it never passes q·U/2, and the proton drifts out along the gap.</source>
        <translation>Observe a energia: o que uma travessia dá, a seguinte tira; ela nunca passa de q·U/2, e o próton deriva ao longo da fenda até sair.</translation>
    </message>
    <message>
        <source>Relativity at a fixed frequency</source>
        <translation>Relatividade com frequência fixa</translation>
    </message>
    <message>
        <source>Watch the highest energy: the heavier proton falls behind the generator and stops near 1.6 MeV.</source>
        <translation>Observe a energia máxima: o próton, mais pesado, fica para trás do gerador e para perto de 1,6 MeV.</translation>
    </message>
    <message>
        <source>The isochronous cure</source>
        <translation>A cura isócrona</translation>
    </message>
    <message>
        <source>Watch the revolution frequency: a field growing with the radius keeps it at q·B/(2π·m).</source>
        <translation>Observe a frequência de revolução: um campo que cresce com o raio a mantém em q·B/(2π·m).</translation>
    </message>
    <message>
        <source>The synchrocyclotron cure</source>
        <translation>A cura do sincrociclotron</translation>
    </message>
    <message>
        <source>Watch the revolution frequency fall: the generator follows it down, and the proton leaves.</source>
        <translation>Observe a frequência de revolução cair: o gerador a acompanha, e o próton sai.</translation>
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
        <translation>Segue a partícula</translation>
    </message>
    <message>
        <source>Sinusoidal</source>
        <translation>Senoidal</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Contínua</translation>
    </message>
    <message>
        <source>Generator frequency in megahertz</source>
        <translation>Frequência do gerador em mega-hertz</translation>
    </message>
    <message>
        <source>Tune the frequency to the cyclotron frequency</source>
        <translation>Sintonizar a frequência na frequência cíclotron</translation>
    </message>
    <message>
        <source>φ₀ [°]:</source>
        <translation>φ₀ [°]:</translation>
    </message>
    <message>
        <source>Starting phase in degrees</source>
        <translation>Fase inicial em graus</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Isochronous: B grows with γ(r)</source>
        <translation>Isócrono: B cresce com γ(r)</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixa</translation>
    </message>
    <message>
        <source>Synchrocyclotron: f follows the energy</source>
        <translation>Sincrociclotron: f acompanha a energia</translation>
    </message>
    <message>
        <source>Generator phase at the last crossing:</source>
        <translation>Fase do gerador na última travessia:</translation>
    </message>
    <message>
        <source>Highest energy so far:</source>
        <translation>Maior energia até agora:</translation>
    </message>
    <message>
        <source>Revolution frequency:</source>
        <translation>Frequência de revolução:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>This generator cannot fly in this apparatus: the particle would reach the speed of light or need too many steps.</source>
        <translation>Este gerador não pode funcionar neste aparelho: a partícula atingiria a velocidade da luz ou precisaria de passos demais.</translation>
    </message>
    <message>
        <source>The window&apos;s model flies: the field in the gap always speeds the particle up.</source>
        <translation>Voa o modelo da janela: o campo na fenda sempre acelera a partícula.</translation>
    </message>
    <message>
        <source>A real cyclotron flies: B = %1 T in the dees and the gap, d = %2 mm, R = %3 cm, for at most %4 µs.</source>
        <translation>Voa um cíclotron real: B = %1 T nos dês e na fenda, d = %2 mm, R = %3 cm, por no máximo %4 µs.</translation>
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
        <translation>interrompido</translation>
    </message>
    <message>
        <source>left the dees</source>
        <translation>saiu dos dês</translation>
    </message>
    <message>
        <source>still inside after %1 µs: out of step with the generator</source>
        <translation>ainda dentro após %1 µs: fora de fase com o gerador</translation>
    </message>
    <message>
        <source>Generator:</source>
        <translation>Gerador:</translation>
    </message>
    <message>
        <source>f [MHz]:</source>
        <translation>f [MHz]:</translation>
    </message>
    <message>
        <source>Tune to q·B/(2π·m)</source>
        <translation>Sintonizar em q·B/(2π·m)</translation>
    </message>
    <message>
        <source>Relativity</source>
        <translation>Relatividade</translation>
    </message>
    <message>
        <source>Field profile:</source>
        <translation>Perfil do campo:</translation>
    </message>
    <message>
        <source>Frequency programme:</source>
        <translation>Programa de frequência:</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>still in the gap after %1 µs: it never reached a dee</source>
        <translation>ainda na fenda após %1 µs: não chegou a nenhum dê</translation>
    </message>
    <message>
        <source>still inside the dees after %1 µs</source>
        <translation>ainda nos dês após %1 µs</translation>
    </message>
</context>
<context>
    <name>helixar::HelpWindow</name>
    <message>
        <source>%1 (on the picture)</source>
        <translation>%1 (na imagem)</translation>
    </message>
    <message>
        <source>Helixar</source>
        <translation>Helixar</translation>
    </message>
    <message>
        <source>Helixar shows a proton in a cyclotron, seen from above: two hollow D-shaped electrodes, the dees (shaded grey), face each other across a narrow gap. A magnetic field B stands perpendicular to the picture, into it. A voltage U across the gap speeds the proton up at every crossing. The proton starts at rest in the middle of the gap; its path, drawn in blue, is a growing spiral until it leaves the dees and flies off straight.</source>
        <translation>O Helixar mostra um próton em um cíclotron, visto de cima: dois eletrodos ocos em forma de D, os dês (sombreados de cinza), ficam frente a frente separados por uma fenda estreita. Um campo magnético B é perpendicular à imagem, entrando nela. Uma tensão U aplicada entre os dês acelera o próton a cada travessia da fenda. O próton parte do repouso no meio da fenda; sua trajetória, desenhada em azul, é uma espiral crescente até ele sair dos dês e seguir em linha reta.</translation>
    </message>
    <message>
        <source>The eleven magenta arrows in the gap show the direction of the electric field that speeds the proton up: up while it is in the right half, down in the left half. The black scale along the middle of the gap is in centimetres. The readout beside the picture gives the proton&apos;s speed in millions of metres a second.</source>
        <translation>As onze setas magenta na fenda mostram o sentido do campo elétrico que acelera o próton: para cima enquanto ele está na metade direita, para baixo na metade esquerda. A escala preta ao longo do meio da fenda é graduada em centímetros. O mostrador ao lado da imagem indica a velocidade do próton em milhões de metros por segundo.</translation>
    </message>
    <message>
        <source>The physics</source>
        <translation>A física</translation>
    </message>
    <message>
        <source>Inside a dee only the magnetic field acts. Its force q·v·B stands at right angles to the motion, so the proton keeps its speed and turns on a circle of radius r = m·v / (q·B). A half-turn takes T = π·m / (q·B), the same at every speed: this is why a cyclotron can drive its gap at one fixed frequency.</source>
        <translation>Dentro de um dê só o campo magnético atua. Sua força q·v·B é perpendicular ao movimento, então o próton mantém o módulo da velocidade e descreve uma circunferência de raio r = m·v / (q·B). Cada meia-volta dura T = π·m / (q·B), o mesmo tempo em qualquer velocidade: é por isso que, num cíclotron, a tensão entre os dês pode oscilar com uma única frequência fixa.</translation>
    </message>
    <message>
        <source>In the gap only the electric field U/d acts. Every crossing adds the energy q·U, the first one, from the middle of the gap, half of it; so after n passages ½·m·v² = q·U·(n − ½). A faster proton turns on a wider circle, until the radius reaches the dees&apos; radius R and it leaves with about v = q·B·R / m. A stronger field gives tighter circles, more crossings and a faster proton: at 0.10 T it leaves after 8 passages at 2.68×10⁶ m/s, at 0.20 T after 32 at 5.48×10⁶ m/s.</source>
        <translation>Na fenda só o campo elétrico U/d atua. Cada travessia acrescenta a energia q·U; a primeira, que começa no meio da fenda, acrescenta só a metade; assim, após n passagens, ½·m·v² = q·U·(n − ½). Um próton mais rápido descreve uma circunferência maior, até que o raio atinja o raio R dos dês e ele sai com cerca de v = q·B·R / m. Um campo mais intenso produz circunferências mais fechadas, mais travessias e um próton mais rápido: com 0,10 T ele sai após 8 passagens a 2,68×10⁶ m/s, com 0,20 T após 32 a 5,48×10⁶ m/s.</translation>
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
        <translation>Libera o próton e o acompanha até ele sair da imagem.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>Ends the run. RUN stays off until RESET.</source>
        <translation>Encerra a simulação. INICIAR fica desativado até que se pressione REINICIAR.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>Clears the picture and draws the apparatus afresh; turns RUN back on, also during a run, so that a second proton can be started.</source>
        <translation>Apaga a imagem e redesenha o aparelho; reativa INICIAR, mesmo durante uma simulação, para que um segundo próton possa ser lançado.</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>The slider sets the magnetic field from 0.10 to 0.20 T between runs.</source>
        <translation>O controle deslizante ajusta o campo magnético de 0,10 a 0,20 T entre as simulações.</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>Writes the picture to Helixar.jpeg (a Windows bitmap) in the folder Helixar was started from, now %1, replacing the last one.</source>
        <translation>Salva a imagem em Helixar.jpeg (um bitmap do Windows) na pasta de onde o Helixar foi iniciado (atualmente %1), substituindo a anterior.</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Fecha o programa.</translation>
    </message>
    <message>
        <source>The right mouse button on the picture opens its menu: the speeds, pause, step, saving as, this help and About. &quot;Save picture as&quot; offers a PNG or BMP file in your Pictures folder, now %1, and can add a caption with the apparatus and the run&apos;s result.</source>
        <translation>Clicar com o botão direito do mouse na imagem abre o menu dela: as velocidades, a pausa, o passo a passo, Salvar imagem como, esta ajuda e Sobre. “Salvar imagem como” permite salvar um arquivo PNG ou BMP na sua pasta Imagens (atualmente %1) e pode acrescentar uma legenda com o aparelho e o resultado da simulação.</translation>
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
        <translation>Passar de um controle a outro.</translation>
    </message>
    <message>
        <source>Press the focused button.</source>
        <translation>Pressionar o botão em foco.</translation>
    </message>
    <message>
        <source>Move the field slider when it has the focus.</source>
        <translation>Mover o controle deslizante do campo quando ele estiver em foco.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu when it has the focus.</source>
        <translation>Abrir o menu da imagem quando ela estiver em foco.</translation>
    </message>
    <message>
        <source>Helixar Help</source>
        <translation>Ajuda do Helixar</translation>
    </message>
    <message>
        <source>Helixar %1</source>
        <translation>Helixar %1</translation>
    </message>
    <message>
        <source>A proton accelerated in a two-dee circular accelerator, for the classroom.</source>
        <translation>Um próton acelerado num cíclotron de dois dês, para uso em sala de aula.</translation>
    </message>
    <message>
        <source>Source: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Código-fonte: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>Sobre o Helixar</translation>
    </message>
    <message>
        <source>The motion is computed in time steps of 2×10⁻¹⁰ s. The apparatus: U = 5000 V, a gap of d = 4 cm, dees of radius R = 30 cm, B from 0.10 to 0.20 T. The window&apos;s proton has the designed q/m of 95 659 000 C/kg, about 0.14% below today&apos;s measured value; the model is classical, without relativity, which at these speeds would change the half-turn by less than 0.02%.</source>
        <translation>O movimento é calculado em passos de tempo de 2×10⁻¹⁰ s. O aparelho: U = 5000 V, uma fenda de d = 4 cm, dês de raio R = 30 cm, B de 0,10 a 0,20 T. O próton da janela tem, por projeto, a razão q/m de 95 659 000 C/kg, cerca de 0,14% abaixo do valor medido hoje; o modelo é clássico, sem efeitos relativísticos, que nessas velocidades alterariam a duração da meia-volta em menos de 0,02%.</translation>
    </message>
    <message>
        <source>Helixar is free software: you may share and change it under the GNU General Public License, version 3 or any later version (%1). It comes with no warranty.</source>
        <translation>O Helixar é software livre: você pode redistribuí-lo e modificá-lo nos termos da Licença Pública Geral GNU (GNU General Public License), versão 3 ou qualquer versão posterior (%1). Ele é fornecido sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>The licence: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>O texto da licença: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>O laboratório</translation>
    </message>
    <message>
        <source>While the spiral grows the lab shows the gap passages, the kinetic energy, the orbit radius m·v/(q·B), the last half-turn beside π·m/(q·B), the cyclotron frequency q·B/(2π·m), the flight time and the speed. Beside the final energy stands q²·B²·R²/(2·m), the energy of an arc as wide as the dees: the particle leaves from its last arc, a little inside R, and so with less. Twice the voltage gives about half the passages, and where the last arc then lies decides the final energy.</source>
        <translation>Enquanto a espiral cresce, o laboratório mostra as passagens pela fenda, a energia cinética, o raio da órbita m·v/(q·B), a última meia-volta ao lado de π·m/(q·B), a frequência de cíclotron q·B/(2π·m), o tempo de voo e a velocidade. Ao lado da energia final está q²·B²·R²/(2·m), a energia de um arco tão largo quanto os dês: a partícula sai do seu último arco, um pouco dentro de R, e por isso com menos energia. O dobro da tensão dá cerca de metade das passagens, e onde fica então o último arco decide a energia final.</translation>
    </message>
    <message>
        <source>The charts show the energy after each passage beside q·U·(n − ½), and the time of each half-turn beside π·m/(q·B). The last four runs stay behind the newest, each in a colour and marker of its own, with their numbers in a table, until &quot;Clear earlier runs&quot;. &quot;Export table…&quot; writes the passages as CSV, after lines starting with # that say what was flown; &quot;Export figure…&quot; writes the orbit and both charts as SVG or PNG.</source>
        <translation>Os gráficos mostram a energia depois de cada passagem ao lado de q·U·(n − ½), e a duração de cada meia-volta ao lado de π·m/(q·B). As quatro últimas simulações ficam atrás da mais recente, cada uma com sua cor e seu marcador, com seus valores numa tabela, até &quot;Apagar simulações anteriores&quot;. &quot;Exportar tabela…&quot; grava as passagens em CSV, depois de linhas começadas por # que dizem o que foi simulado; &quot;Exportar figura…&quot; grava a órbita e os dois gráficos em SVG ou PNG.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right moves the proton on to its next gap crossing and pauses it there, whichever control but the slider has the focus. The picture&apos;s upper left corner shows the pause and a slower speed. The speed chosen last holds at the next start.</source>
        <translation>A pausa congela o próton e a imagem. Durante uma simulação, a tecla de seta para a direita leva o próton até a próxima travessia da fenda e o pausa ali, seja qual for o controle em foco, exceto o controle deslizante. O canto superior esquerdo da imagem indica quando a simulação está em pausa ou numa velocidade mais lenta. A última velocidade escolhida vale também na próxima vez que o programa for aberto.</translation>
    </message>
    <message>
        <source>Raise or lower the field by 0.01 T when the slider has the focus.</source>
        <translation>Aumentar ou diminuir o campo em 0,01 T quando o controle deslizante estiver em foco.</translation>
    </message>
    <message>
        <source>Raise or lower the field by ten steps, 0.10 T, when the slider has the focus.</source>
        <translation>Aumentar ou diminuir o campo em dez passos, 0,10 T, quando o controle deslizante estiver em foco.</translation>
    </message>
    <message>
        <source>Set the field to 0.10 T or 0.20 T when the slider has the focus.</source>
        <translation>Ajustar o campo em 0,10 T ou 0,20 T quando o controle deslizante estiver em foco.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espaço, Enter</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Seta para a esquerda, seta para a direita</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Seta para cima, seta para baixo</translation>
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
        <translation>O laboratório (a tecla L, ou &quot;Laboratório…&quot; no menu da imagem) abre ao lado da imagem para as perguntas que uma turma faz: o dobro da tensão? um dêuteron? uma partícula alfa? Entre as simulações ele escolhe a partícula, a tensão entre os dês U e o campo B (o do controle deslizante ou um próprio), a fenda d e o raio dos dês R; enquanto o laboratório define o campo, o controle deslizante fica desativado. &quot;Próton (como na janela principal)&quot; é o próton do programa, com o q/m do projeto; as outras partículas têm os valores do CODATA 2018. L de novo, ou &quot;Fechar o laboratório&quot;, devolve a janela como estava.</translation>
    </message>
    <message>
        <source>In a real cyclotron the energy at the dees&apos; edge takes the field there, B(R): B in the uniform field, B·γ(R) in the isochronous one. Flown with relativity, it is √((q·B(R)·R·c)² + (m·c²)²) − m·c², the kinetic energy of the momentum q·B(R)·R, which lies below q²·B(R)²·R²/(2·m).</source>
        <translation>Em um cíclotron real, a energia na borda dos dês usa o campo ali, B(R): B no campo uniforme, B·γ(R) no isócrono. Com relatividade, ela vale √((q·B(R)·R·c)² + (m·c²)²) − m·c², a energia cinética do momento q·B(R)·R, que fica abaixo de q²·B(R)²·R²/(2·m).</translation>
    </message>
</context>
<context>
    <name>helixar::LabEntry</name>
    <message>
        <source>Lab…</source>
        <translation>Laboratório…</translation>
    </message>
</context>
<context>
    <name>helixar::LabWindow</name>
    <message>
        <source>“%1” is not a whole number of volts.</source>
        <translation>“%1” não é um número inteiro de volts.</translation>
    </message>
    <message>
        <source>%1 V lies outside %2 to %3 V.</source>
        <translation>%1 V está fora do intervalo de %2 a %3 V.</translation>
    </message>
    <message>
        <source>The voltage stays %1 V.</source>
        <translation>A tensão continua em %1 V.</translation>
    </message>
    <message>
        <source>Proton (the window&apos;s)</source>
        <translation>Próton (como na janela principal)</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Próton</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Dêuteron</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Partícula alfa</translation>
    </message>
    <message>
        <source>At %1 V the run would take more steps than a run may.</source>
        <translation>Com %1 V, a simulação precisaria de mais passos do que o permitido.</translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation>Este aparelho não pode ser simulado.</translation>
    </message>
    <message>
        <source>Helixar lab</source>
        <translation>Laboratório do Helixar</translation>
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
        <translation>Tensão entre os dês U:</translation>
    </message>
    <message>
        <source>Dee voltage U</source>
        <translation>Tensão entre os dês U</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>A simulação</translation>
    </message>
    <message>
        <source>Clear earlier runs</source>
        <translation>Apagar simulações anteriores</translation>
    </message>
    <message>
        <source>Export table…</source>
        <translation>Exportar tabela…</translation>
    </message>
    <message>
        <source>Export figure…</source>
        <translation>Exportar figura…</translation>
    </message>
    <message>
        <source>Energy after each gap passage</source>
        <translation>Energia após cada passagem pela fenda</translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation>Duração de cada meia-volta</translation>
    </message>
    <message>
        <source>Gap passages</source>
        <translation>Passagens pela fenda</translation>
    </message>
    <message>
        <source>Kinetic energy</source>
        <translation>Energia cinética</translation>
    </message>
    <message>
        <source>Orbit radius</source>
        <translation>Raio da órbita</translation>
    </message>
    <message>
        <source>Last half-turn</source>
        <translation>Última meia-volta</translation>
    </message>
    <message>
        <source>Cyclotron frequency</source>
        <translation>Frequência de cíclotron</translation>
    </message>
    <message>
        <source>Flight time</source>
        <translation>Tempo de voo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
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
        <translation>A escolha será aplicada quando a simulação terminar.</translation>
    </message>
    <message>
        <source>Export the figure</source>
        <translation>Exportar a figura</translation>
    </message>
    <message>
        <source>SVG figure (*.svg)</source>
        <translation>Figura SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Export the passage table</source>
        <translation>Exportar a tabela de passagens</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.

%2</source>
        <translation>Não foi possível gravar o arquivo %1.

%2</translation>
    </message>
    <message>
        <source>At %1 V the %2 would start outside the dees at the weakest field; at most %3 V.</source>
        <translation>Com %1 V, no campo mais fraco, a partícula escolhida (%2) já partiria fora dos dês; o máximo é %3 V.</translation>
    </message>
    <message>
        <source>No earlier runs</source>
        <translation>Nenhuma simulação anterior</translation>
    </message>
    <message>
        <source>Earlier runs: %1</source>
        <translation>Simulações anteriores: %1</translation>
    </message>
    <message>
        <source>At the dees&apos; edge</source>
        <translation>Na borda dos dês</translation>
    </message>
    <message>
        <source>The window&apos;s proton flies with the charge-to-mass ratio of the design, 95 659 000 C/kg; the other particles with CODATA 2018&apos;s values.</source>
        <translation>O próton da janela principal voa com a carga específica do programa, 95 659 000 C/kg; as outras partículas, com os valores do CODATA 2018.</translation>
    </message>
    <message>
        <source>It left from its last arc at r = %1 cm, inside R = %2 cm, so with less energy.</source>
        <translation>Ela saiu do seu último arco, de raio r = %1 cm, dentro de R = %2 cm, e por isso com menos energia.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 passages, %3, %4, %5</source>
        <translation>
            <numerusform>%1: %2 passagem, %3, %4, %5</numerusform>
            <numerusform>%1: %2 passagens, %3, %4, %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Earlier runs</source>
        <translation>Simulações anteriores</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Passagens</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>This run flies %1 V; the %2 V entered is taken when it has ended.</source>
        <translation>Esta simulação usa %1 V; os %2 V digitados valerão quando ela terminar.</translation>
    </message>
    <message>
        <source>Close the lab</source>
        <translation>Fechar o laboratório</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Gerador</translation>
    </message>
    <message>
        <source>Scroll the pages left</source>
        <translation>Rolar as páginas para a esquerda</translation>
    </message>
    <message>
        <source>Scroll the pages right</source>
        <translation>Rolar as páginas para a direita</translation>
    </message>
    <message>
        <source>%1: 1 passage, %2, %3, %4</source>
        <translation>%1: 1 passagem, %2, %3, %4</translation>
    </message>
    <message>
        <source>At %1 V the particle would start outside the dees of this apparatus.</source>
        <translation>Com %1 V a partícula partiria fora dos dês deste aparelho.</translation>
    </message>
    <message>
        <source>The particle would leave the dees at the speed of light or faster.</source>
        <translation>A partícula sairia dos dês à velocidade da luz ou mais rápido.</translation>
    </message>
    <message>
        <source>Phase and voltage</source>
        <translation>Fase e tensão</translation>
    </message>
    <message>
        <source>Generator phase at each passage</source>
        <translation>Fase do gerador em cada passagem</translation>
    </message>
    <message>
        <source>Generator voltage U(t)</source>
        <translation>Tensão do gerador U(t)</translation>
    </message>
    <message>
        <source>Lab closed</source>
        <translation>Laboratório fechado</translation>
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
        <translation>%1 µs de voo por segundo</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Velocidade máxima</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step to the next gap crossing</source>
        <translation>Avançar até a próxima travessia da fenda</translation>
    </message>
    <message>
        <source>Stepping to the next gap crossing</source>
        <translation>Avançando até a próxima travessia da fenda</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>%1 microseconds of flight a second</source>
        <translation>%1 microssegundos de voo por segundo</translation>
    </message>
    <message>
        <source>1 microsecond of flight a second</source>
        <translation>1 microssegundo de voo por segundo</translation>
    </message>
</context>
<context>
    <name>helixar::PictureCommands</name>
    <message>
        <source>Save picture as…</source>
        <translation>Salvar imagem como…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>Sobre o Helixar</translation>
    </message>
</context>
<context>
    <name>helixar::SaveAs</name>
    <message>
        <source>Proton</source>
        <translation>Próton</translation>
    </message>
    <message>
        <source>Proton (CODATA 2018)</source>
        <translation>Próton (CODATA 2018)</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>Dêuteron</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Partícula alfa</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 passagem pela fenda</translation>
    </message>
    <message numerus="yes">
        <source>%1 gap passages</source>
        <translation>
            <numerusform>%1 passagem pela fenda</numerusform>
            <numerusform>%1 passagens pela fenda</numerusform>
        </translation>
    </message>
    <message>
        <source>No run on this picture yet</source>
        <translation>Ainda não há simulação nesta imagem</translation>
    </message>
    <message>
        <source>%1, final speed %2</source>
        <translation>%1, velocidade final %2</translation>
    </message>
    <message>
        <source>Run in progress: %1 so far, speed %2</source>
        <translation>Simulação em andamento: %1 até agora, velocidade %2</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Windows bitmap (*.bmp)</source>
        <translation>Bitmap do Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>Add a caption with the apparatus and the run&apos;s result</source>
        <translation>Acrescentar uma legenda com o aparelho e o resultado da simulação</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
</context>
<context>
    <name>helixar::ZoomMenu</name>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Sair da tela cheia</translation>
    </message>
</context>
</TS>
