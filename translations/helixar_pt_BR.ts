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
        <source>B = %1 T, from %2 to %3</source>
        <translation>B = %1 T, de %2 a %3</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>Imagem do acelerador</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>Os dois dês vistos de cima, as setas do campo na fenda e a trajetória do próton. O botão direito, a tecla Menu ou Shift+F10 abre um menu de velocidades da simulação e pausa; as teclas 1 a 4 escolhem a velocidade e P pausa, a partir de qualquer controle</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns %1 back on</source>
        <translation>Apaga a imagem, redesenha o aparelho e reativa %1</translation>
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
        <translation>Campo magnético B em teslas</translation>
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
</context>
</TS>
