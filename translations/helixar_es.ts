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
        <source>B = %1 T, from %2 to %3</source>
        <translation>B = %1 T, de %2 a %3</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>Imagen del acelerador</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>Las dos des vistas desde arriba, las flechas del campo en la rendija y la trayectoria del protón. El botón derecho, la tecla Menú o Mayús+F10 abre un menú de velocidades de la simulación y pausa; las teclas 1 a 4 eligen la velocidad y P pausa, desde cualquier control</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns %1 back on</source>
        <translation>Borra la imagen, vuelve a dibujar el aparato y reactiva %1</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>Suelta el protón y lo sigue hasta que sale de la imagen</translation>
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
</context>
</TS>
