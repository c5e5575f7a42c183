<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Page</name>
    <message>
        <source>Downloads the picture as Helixar.jpeg, a Windows bitmap.</source>
        <translation>Descarga la imagen como Helixar.jpeg, un mapa de bits de Windows.</translation>
    </message>
    <message>
        <source>Ends the runs and turns every control off; load the page again to start afresh.</source>
        <translation>Termina las simulaciones y desactiva todos los controles; vuelve a cargar la página para empezar de nuevo.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>La pausa congela el protón y su imagen. Durante una simulación, la tecla de flecha derecha, con el foco en la imagen, lleva el protón hasta su siguiente cruce de la rendija y lo deja allí en pausa. La esquina superior izquierda de la imagen indica la pausa o una velocidad reducida.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>With caption</source>
        <translation>Con pie de imagen</translation>
    </message>
    <message>
        <source>Under the picture</source>
        <translation>Bajo la imagen</translation>
    </message>
    <message>
        <source>Chooses how fast a run goes, as the keys 1 to 4 do.</source>
        <translation>Elige la velocidad de la simulación, como las teclas 1 a 4.</translation>
    </message>
    <message>
        <source>Holds the run, as P does; pressed again, the run goes on.</source>
        <translation>Pausa la simulación, como la tecla P; al pulsarlo de nuevo, la simulación continúa.</translation>
    </message>
    <message>
        <source>While the run is paused, moves the proton on to its next gap crossing and pauses it there.</source>
        <translation>Con la simulación en pausa, lleva el protón hasta su siguiente cruce de la rendija y lo detiene allí.</translation>
    </message>
    <message>
        <source>Opens the lab, as L does: the particle and the dee voltage (between runs), the run&apos;s numbers as they grow, and its passages as a table to download.</source>
        <translation>Abre el laboratorio, como la tecla L: la partícula y la tensión aceleradora (entre simulaciones), los valores de la simulación a medida que crecen, y sus cruces como una tabla para descargar.</translation>
    </message>
    <message>
        <source>Downloads the picture as a PNG named after the particle and the field, such as helixar-0.15T.png, and helixar-0.15T-2.png for the next one under that name. Ticked, “%1” adds a strip under the picture with the apparatus and the run&apos;s result.</source>
        <translation>Descarga la imagen como PNG con el nombre de la partícula y del campo, por ejemplo helixar-0.15T.png, y helixar-0.15T-2.png para la siguiente con ese nombre. Marcada, «%1» añade bajo la imagen una franja con el aparato y el resultado de la simulación.</translation>
    </message>
    <message>
        <source>Opens this help and About, as F1 does.</source>
        <translation>Abre esta ayuda y «Acerca de Helixar», como la tecla F1.</translation>
    </message>
    <message>
        <source>Chooses the page&apos;s language, which the page keeps from then on; at first it follows the browser&apos;s languages.</source>
        <translation>Elige el idioma de la página, que esta conserva desde entonces; al principio sigue los idiomas del navegador.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Mayús+S</translation>
    </message>
</context>
</TS>
