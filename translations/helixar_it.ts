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
    <message>
        <source>U = %1 volts</source>
        <translation>U = %1 volt</translation>
    </message>
    <message>
        <source>d, the gap between the dees, = %1 centimetres</source>
        <translation>d, la larghezza della fessura tra i D, = %1 centimetri</translation>
    </message>
    <message>
        <source>Radius: %1 centimetres</source>
        <translation>Raggio: %1 centimetri</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Orbit in the apparatus</source>
        <translation>Traiettoria nell'apparato</translation>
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
        <source>no crossing of the gap's middle</source>
        <translation>nessun passaggio per il centro della fessura</translation>
    </message>
    <message>
        <source>accelerating peak, 0°</source>
        <translation>massimo accelerante, 0°</translation>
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
    <name>LabSpeech</name>
    <message>
        <source>The window's proton</source>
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
        <translation>%1, %2 volt: %3, %4 kiloelettronvolt, uscito a %5 milioni di metri al secondo</translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation>1 passaggio nella fessura</translation>
    </message>
    <message>
        <source>%1 gap passages</source>
        <translation>%1 passaggi nella fessura</translation>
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
    <message>
        <source>%1 passages</source>
        <translation>%1 passaggi</translation>
    </message>
    <message>
        <source>Time of each half-turn: no whole half-turn yet; the ideal is %1 nanoseconds</source>
        <translation>Durata di ogni mezzo giro: ancora nessun mezzo giro completo; quella ideale è di %1 nanosecondi</translation>
    </message>
    <message>
        <source>1 half-turn</source>
        <translation>1 mezzo giro</translation>
    </message>
    <message>
        <source>%1 half-turns</source>
        <translation>%1 mezzi giri</translation>
    </message>
    <message>
        <source>Time of each half-turn: %1 of %2 nanoseconds; the ideal is %3 nanoseconds</source>
        <translation>Durata di ogni mezzo giro: %1 di %2 nanosecondi; quella ideale è di %3 nanosecondi</translation>
    </message>
    <message>
        <source>Time of each half-turn: %1, from %2 to %3 nanoseconds, the last %4; the ideal is %5 nanoseconds</source>
        <translation>Durata di ogni mezzo giro: %1, da %2 a %3 nanosecondi, l'ultimo %4; quella ideale è di %5 nanosecondi</translation>
    </message>
    <message>
        <source>Figure exported to %1</source>
        <translation>Figura esportata in %1</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabella esportata in %1</translation>
    </message>
    <message>
        <source>Dee voltage: %1 volts</source>
        <translation>Tensione di accelerazione: %1 volt</translation>
    </message>
    <message>
        <source>%1, %2 volts: %3, %4 kiloelectronvolts, at %5 million metres per second</source>
        <translation>%1, %2 volt: %3, %4 kiloelettronvolt, a %5 milioni di metri al secondo</translation>
    </message>
</context>
<context>
    <name>LabWindow</name>
    <message>
        <source>The drawing could not be made.</source>
        <translation>Non è stato possibile realizzare il disegno.</translation>
    </message>
    <message>
        <source>proton (the window's)</source>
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
        <source>Helixar: %1, d = 4 cm, R = 30 cm</source>
        <translation>Helixar: %1, d = 4 cm, R = 30 cm</translation>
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
        <source>coulombs per kilogram</source>
        <translation>coulomb al chilogrammo</translation>
    </message>
    <message>
        <source>metre per second</source>
        <translation>metro al secondo</translation>
    </message>
    <message>
        <source>metres per second</source>
        <translation>metri al secondo</translation>
    </message>
    <message>
        <source>microsecond</source>
        <translation>microsecondo</translation>
    </message>
    <message>
        <source>microseconds</source>
        <translation>microsecondi</translation>
    </message>
    <message>
        <source>nanosecond</source>
        <translation>nanosecondo</translation>
    </message>
    <message>
        <source>nanoseconds</source>
        <translation>nanosecondi</translation>
    </message>
    <message>
        <source>kiloelectronvolt</source>
        <translation>kiloelettronvolt</translation>
    </message>
    <message>
        <source>kiloelectronvolts</source>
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
        <source>centimetres</source>
        <translation>centimetri</translation>
    </message>
    <message>
        <source>kilovolt</source>
        <translation>kilovolt</translation>
    </message>
    <message>
        <source>kilovolts</source>
        <translation>kilovolt</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>volt</translation>
    </message>
    <message>
        <source>volts</source>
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
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>metri</translation>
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
        <translation>Immagine dell'acceleratore</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton's path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>I due D visti dall'alto, le frecce del campo elettrico nella fessura e la traiettoria del protone. Il tasto destro del mouse, il tasto Menu o Maiusc+F10 apre un menu con le velocità di simulazione e la pausa; i tasti da 1 a 4 scelgono la velocità e P mette in pausa, da qualsiasi comando</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>Rilascia il protone e lo segue finché non esce dall'immagine</translation>
    </message>
    <message>
        <source>Ends the run</source>
        <translation>Termina la simulazione</translation>
    </message>
    <message>
        <source>Saves the picture to %1</source>
        <translation>Salva l'immagine in %1</translation>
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
        <translation>Non è stato possibile salvare l'immagine in %1.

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
        <translation>Cancella l'immagine, ridisegna l'apparato e riattiva il pulsante Avvia</translation>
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
</context>
<context>
    <name>helixar::HelpWindow</name>
    <message>
        <source>%1 (on the picture)</source>
        <translation>%1 (sull'immagine)</translation>
    </message>
    <message>
        <source>Helixar</source>
        <translation>Helixar</translation>
    </message>
    <message>
        <source>Helixar shows a proton in a cyclotron, seen from above: two hollow D-shaped electrodes, the dees (shaded grey), face each other across a narrow gap. A magnetic field B stands perpendicular to the picture, into it. A voltage U across the gap speeds the proton up at every crossing. The proton starts at rest in the middle of the gap; its path, drawn in blue, is a growing spiral until it leaves the dees and flies off straight.</source>
        <translation>Helixar mostra un protone in un ciclotrone, visto dall'alto: due elettrodi cavi a forma di D, detti «D» (in grigio), affacciati ai lati di una stretta fessura. Un campo magnetico B, perpendicolare all'immagine, è entrante nello schermo. Una tensione U applicata ai capi della fessura accelera il protone a ogni attraversamento. Il protone parte da fermo al centro della fessura; la sua traiettoria, disegnata in blu, è una spirale che si allarga finché il protone esce dai D e prosegue in linea retta.</translation>
    </message>
    <message>
        <source>The eleven magenta arrows in the gap show the direction of the electric field that speeds the proton up: up while it is in the right half, down in the left half. The black scale along the middle of the gap is in centimetres. The readout beside the picture gives the proton's speed in millions of metres a second.</source>
        <translation>Le undici frecce magenta nella fessura indicano il verso del campo elettrico che accelera il protone: verso l'alto mentre è nella metà destra, verso il basso nella metà sinistra. La scala nera al centro della fessura è in centimetri. L'indicatore accanto all'immagine riporta la velocità del protone in milioni di metri al secondo.</translation>
    </message>
    <message>
        <source>The physics</source>
        <translation>La fisica</translation>
    </message>
    <message>
        <source>Inside a dee only the magnetic field acts. Its force q·v·B stands at right angles to the motion, so the proton keeps its speed and turns on a circle of radius r = m·v / (q·B). A half-turn takes T = π·m / (q·B), the same at every speed: this is why a cyclotron can drive its gap at one fixed frequency.</source>
        <translation>All'interno di un D agisce solo il campo magnetico. La forza magnetica q·v·B è perpendicolare al moto, quindi il protone mantiene il modulo della velocità e percorre una circonferenza di raggio r = m·v / (q·B). Mezzo giro dura T = π·m / (q·B), qualunque sia la velocità: per questo un ciclotrone può alimentare la fessura con una tensione a frequenza fissa.</translation>
    </message>
    <message>
        <source>In the gap only the electric field U/d acts. Every crossing adds the energy q·U, the first one, from the middle of the gap, half of it; so after n passages ½·m·v² = q·U·(n − ½). A faster proton turns on a wider circle, until the radius reaches the dees' radius R and it leaves with about v = q·B·R / m. A stronger field gives tighter circles, more crossings and a faster proton: at 0.10 T it leaves after 8 passages at 2.68×10⁶ m/s, at 0.20 T after 32 at 5.48×10⁶ m/s.</source>
        <translation>Nella fessura agisce solo il campo elettrico U/d. Ogni attraversamento fornisce l'energia q·U (il primo, che parte dal centro della fessura, solo la metà); quindi dopo n passaggi ½·m·v² = q·U·(n − ½). Un protone più veloce percorre una circonferenza più ampia, finché il raggio dell'orbita raggiunge il raggio R dei D e il protone esce con circa v = q·B·R / m. Un campo più intenso dà circonferenze più strette, più attraversamenti e un protone più veloce: a 0,10 T esce dopo 8 passaggi a 2,68×10⁶ m/s, a 0,20 T dopo 32 a 5,48×10⁶ m/s.</translation>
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
        <translation>Rilascia il protone e lo segue finché non esce dall'immagine.</translation>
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
        <translation>Cancella l'immagine e ridisegna l'apparato; riattiva AVVIA, anche durante una simulazione, così da poter lanciare un secondo protone.</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>The slider sets the magnetic field from 0.10 to 0.20 T between runs.</source>
        <translation>Il cursore regola il campo magnetico da 0,10 a 0,20 T tra una simulazione e l'altra.</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>Writes the picture to Helixar.jpeg (a Windows bitmap) in the folder Helixar was started from, now %1, replacing the last one.</source>
        <translation>Scrive l'immagine in Helixar.jpeg (una bitmap di Windows) nella cartella da cui è stato avviato Helixar, ora %1, sostituendo la precedente.</translation>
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
        <source>The right mouse button on the picture opens its menu: the speeds, pause, step, saving as, this help and About. "Save picture as" offers a PNG or BMP file in your Pictures folder, now %1, and can add a caption with the apparatus and the run's result.</source>
        <translation>Il tasto destro del mouse sull'immagine apre il suo menu: le velocità, la pausa, l'avanzamento passo passo, il salvataggio con nome, questa guida e Informazioni. «Salva immagine come» propone un file PNG o BMP nella cartella Immagini, ora %1, e può aggiungere una didascalia con l'apparato e il risultato della simulazione.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. While paused, Right on the picture moves the proton on to its next gap crossing and pauses there. The picture's upper left corner shows the pause and a slower speed.</source>
        <translation>La pausa blocca il protone e l'immagine. In pausa, il tasto freccia destra sull'immagine porta il protone fino al successivo attraversamento della fessura e lo ferma lì. L'angolo in alto a sinistra dell'immagine segnala la pausa e una velocità ridotta.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>Move between the controls.</source>
        <translation>Passare da un comando all'altro.</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Spazio, Invio</translation>
    </message>
    <message>
        <source>Press the focused button.</source>
        <translation>Premere il pulsante selezionato.</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Freccia sinistra, Freccia destra</translation>
    </message>
    <message>
        <source>Move the field slider when it has the focus.</source>
        <translation>Spostare il cursore del campo quando è selezionato.</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Maiusc+F10</translation>
    </message>
    <message>
        <source>Open the picture's menu when it has the focus.</source>
        <translation>Aprire il menu dell'immagine quando è selezionata.</translation>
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
        <translation>Un protone accelerato in una macchina circolare a due D, per l'uso in classe.</translation>
    </message>
    <message>
        <source>Source: &lt;a href="%1"&gt;%1&lt;/a&gt;</source>
        <translation>Codice sorgente: &lt;a href="%1"&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation>Informazioni su Helixar</translation>
    </message>
    <message>
        <source>The motion is computed in time steps of 2×10⁻¹⁰ s. The apparatus: U = 5000 V, a gap of d = 4 cm, dees of radius R = 30 cm, B from 0.10 to 0.20 T. The window's proton has the designed q/m of 95 659 000 C/kg, about 0.14% below today's measured value; the model is classical, without relativity, which at these speeds would change the half-turn by less than 0.02%.</source>
        <translation>Il moto è calcolato con passi temporali di 2×10⁻¹⁰ s. L'apparato: U = 5000 V, una fessura di d = 4 cm, D di raggio R = 30 cm, B da 0,10 a 0,20 T. Il protone della finestra ha per progetto un rapporto q/m di 95 659 000 C/kg, circa lo 0,14% in meno del valore misurato oggi; il modello è classico, non relativistico: a queste velocità la relatività cambierebbe la durata del mezzo giro di meno dello 0,02%.</translation>
    </message>
    <message>
        <source>Helixar is free software: you may share and change it under the GNU General Public License, version 3 or any later version (%1). It comes with no warranty.</source>
        <translation>Helixar è software libero: può essere ridistribuito e modificato secondo i termini della GNU General Public License, versione 3 o qualsiasi versione successiva (%1). È fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>The licence: &lt;a href="%1"&gt;%1&lt;/a&gt;</source>
        <translation>Il testo della licenza: &lt;a href="%1"&gt;%1&lt;/a&gt;</translation>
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
        <source>The lab (the key L, or "Lab…" in the picture's menu) opens beside the picture for the questions a class asks: twice the voltage? a deuteron? an alpha particle? Between runs it chooses the particle and the dee voltage U; the field stays on the slider. "Proton (the window's)" is the window's own proton, with the designed q/m; the other particles have CODATA 2018's values. L again, or "Close the lab", gives the window back as it was.</source>
        <translation>Il laboratorio (il tasto L, oppure «Laboratorio…» nel menu dell'immagine) si apre accanto all'immagine per le domande che fa una classe: il doppio della tensione? un deutone? una particella alfa? Tra una simulazione e l'altra sceglie la particella e la tensione di accelerazione U; il campo resta sul cursore. «Protone (della finestra principale)» è il protone del programma, con il q/m previsto; le altre particelle hanno i valori CODATA 2018. Di nuovo L, oppure «Chiudi il laboratorio», restituisce la finestra com'era.</translation>
    </message>
    <message>
        <source>While the spiral grows the lab shows the gap passages, the kinetic energy, the orbit radius m·v/(q·B), the last half-turn beside π·m/(q·B), the cyclotron frequency q·B/(2π·m), the flight time and the speed. Beside the final energy stands q²·B²·R²/(2·m), the energy of an arc as wide as the dees: the particle leaves from its last arc, a little inside R, and so with less. Twice the voltage gives about half the passages, and where the last arc then lies decides the final energy.</source>
        <translation>Mentre la spirale cresce, il laboratorio mostra i passaggi nella fessura, l'energia cinetica, il raggio dell'orbita m·v/(q·B), l'ultimo mezzo giro accanto a π·m/(q·B), la frequenza di ciclotrone q·B/(2π·m), il tempo di volo e la velocità. Accanto all'energia finale c'è q²·B²·R²/(2·m), l'energia di un arco largo quanto le D: la particella esce dal suo ultimo arco, un po' all'interno di R, e quindi con meno energia. Il doppio della tensione dà circa la metà dei passaggi, e dove cade allora l'ultimo arco decide l'energia finale.</translation>
    </message>
    <message>
        <source>The charts show the energy after each passage beside q·U·(n − ½), and the time of each half-turn beside π·m/(q·B). The last four runs stay behind the newest, each in a colour and marker of its own, with their numbers in a table, until "Clear earlier runs". "Export table…" writes the passages as CSV, after lines starting with # that say what was flown; "Export figure…" writes the orbit and both charts as SVG or PNG.</source>
        <translation>I grafici mostrano l'energia dopo ogni passaggio accanto a q·U·(n − ½), e la durata di ogni mezzo giro accanto a π·m/(q·B). Le ultime quattro simulazioni restano dietro la più recente, ognuna con il proprio colore e simbolo, con i loro valori in una tabella, fino a «Cancella le simulazioni precedenti». «Esporta tabella…» scrive i passaggi in CSV, dopo righe che iniziano con # e dicono che cosa è stato simulato; «Esporta grafico…» scrive l'orbita e i due grafici in SVG o PNG.</translation>
    </message>
<message>
        <source>A pause holds the proton and its picture. During a run, Right moves the proton on to its next gap crossing and pauses it there, whichever control but the slider has the focus. The picture's upper left corner shows the pause and a slower speed. The speed chosen last holds at the next start.</source>
        <translation>La pausa blocca il protone e l'immagine. Durante una simulazione il tasto freccia destra porta il protone fino al successivo attraversamento della fessura e lo ferma lì, qualunque controllo sia selezionato, tranne il cursore. L'angolo in alto a sinistra dell'immagine segnala la pausa e una velocità ridotta. L'ultima velocità scelta resta valida al successivo avvio.</translation>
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
        <translation>%1 V è fuori dall'intervallo da %2 a %3 V.</translation>
    </message>
    <message>
        <source>The voltage stays %1 V.</source>
        <translation>La tensione resta %1 V.</translation>
    </message>
    <message>
        <source>Proton (the window's)</source>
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
        <translation>Raggio dell'orbita</translation>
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
        <source>At the dees' edge</source>
        <translation>Al bordo delle D</translation>
    </message>
    <message>
        <source>The window's proton flies with the charge-to-mass ratio of the design, 95 659 000 C/kg; the other particles with CODATA 2018's values.</source>
        <translation>Il protone della finestra principale vola con la carica specifica del programma, 95 659 000 C/kg; le altre particelle con i valori CODATA 2018.</translation>
    </message>
    <message>
        <source>It left from its last arc at r = %1 cm, inside R = %2 cm, so with less energy.</source>
        <translation>È uscita dal suo ultimo arco, di raggio r = %1 cm, all'interno di R = %2 cm, quindi con meno energia.</translation>
    </message>
    <message>
        <source>%1: %2 passages, %3, %4, %5</source>
        <translation>%1: %2 passaggi, %3, %4, %5</translation>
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
        <translation>Questa simulazione vola con %1 V; i %2 V inseriti valgono quando sarà finita.</translation>
    </message>
    <message>
        <source>Close the lab</source>
        <translation>Chiudi il laboratorio</translation>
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
    <message>
        <source>%1 gap passages</source>
        <translation>%1 passaggi nella fessura</translation>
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
        <source>Add a caption with the apparatus and the run's result</source>
        <translation>Aggiungi una didascalia con l'apparato e il risultato della simulazione</translation>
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
