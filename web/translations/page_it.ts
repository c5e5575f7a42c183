<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Page</name>
    <message>
        <source>Downloads the picture as Helixar.jpeg, a Windows bitmap.</source>
        <translation>Scarica l'immagine come Helixar.jpeg, una bitmap di Windows.</translation>
    </message>
    <message>
        <source>Ends the runs and turns every control off; load the page again to start afresh.</source>
        <translation>Termina le simulazioni e disattiva tutti i comandi; ricarica la pagina per ricominciare.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>La pausa blocca il protone e l&apos;immagine. Durante una simulazione il tasto freccia destra sull&apos;immagine porta il protone fino al successivo attraversamento della fessura e lo ferma lì. L&apos;angolo in alto a sinistra dell&apos;immagine segnala la pausa e una velocità ridotta.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>With caption</source>
        <translation>Con didascalia</translation>
    </message>
    <message>
        <source>Under the picture</source>
        <translation>Sotto l&apos;immagine</translation>
    </message>
    <message>
        <source>Chooses how fast a run goes, as the keys 1 to 4 do.</source>
        <translation>Sceglie la velocità della simulazione, come i tasti da 1 a 4.</translation>
    </message>
    <message>
        <source>Holds the run, as P does; pressed again, the run goes on.</source>
        <translation>Mette in pausa la simulazione, come il tasto P; premuto di nuovo, la simulazione riprende.</translation>
    </message>
    <message>
        <source>While the run is paused, moves the proton on to its next gap crossing and pauses it there.</source>
        <translation>Con la simulazione in pausa, porta il protone al suo prossimo attraversamento della fessura e lo ferma lì.</translation>
    </message>
    <message>
        <source>Opens the lab, as L does: the particle and the dee voltage (between runs), the run&apos;s numbers as they grow, and its passages as a table to download.</source>
        <translation>Apre il laboratorio, come il tasto L: la particella e la tensione di accelerazione (tra una simulazione e l’altra), i valori della simulazione man mano che crescono, e i suoi attraversamenti come tabella da scaricare.</translation>
    </message>
    <message>
        <source>Downloads the picture as a PNG named after the particle and the field, such as helixar-0.15T.png, and helixar-0.15T-2.png for the next one under that name. Ticked, “%1” adds a strip under the picture with the apparatus and the run&apos;s result.</source>
        <translation>Scarica l&apos;immagine come PNG con il nome della particella e del campo, per esempio helixar-0.15T.png, e helixar-0.15T-2.png per la successiva con lo stesso nome. Se spuntata, «%1» aggiunge sotto l&apos;immagine una striscia con l&apos;apparato e il risultato della simulazione.</translation>
    </message>
    <message>
        <source>Opens this help and About, as F1 does.</source>
        <translation>Apre questa guida e «Informazioni su Helixar», come il tasto F1.</translation>
    </message>
    <message>
        <source>Chooses the page&apos;s language, which the page keeps from then on; at first it follows the browser&apos;s languages.</source>
        <translation>Sceglie la lingua della pagina, che da quel momento la ricorda; all’inizio segue le lingue del browser.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Maiusc+S</translation>
    </message>
</context>
</TS>
