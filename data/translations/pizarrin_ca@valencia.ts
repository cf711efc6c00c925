<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES@valencia" sourcelanguage="es_ES">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pizarrin::Form1Controls</name>
    <message>
        <source>BIEN</source>
        <translation>BÉ</translation>
    </message>
    <message>
        <source>MAL</source>
        <translation>MAL</translation>
    </message>
    <message>
        <source>Nombre      Nota Dif. Tiempo</source>
        <extracomment>Columns in a fixed-pitch face, over each line&apos;s name (characters 1 to 12), grade (14 and 15), digit counts (18 to 20) and seconds (from 23 on): the name&apos;s word within 1 to 12, a word of 4 in 13 to 16, a word of 4 in 18 to 21, and the time&apos;s word, of any length, from 23.</extracomment>
        <translation>Nom         Nota Dif. Temps</translation>
    </message>
    <message>
        <source>Realizar la multiplicación igual que lo haríamos en un cuaderno. Elegir los dígitos que queramos que tengan los factores desde las barras de la izquierda. Para empezar pulsar sobre (Empezar). Cuando multipliquemos el cero poner cero o dejar vacío, continuar normalmente. Para terminar pulsar (Terminar).</source>
        <extracomment>One line, which the label wraps. The captions in brackets are the buttons&apos;.</extracomment>
        <translation>Fer la multiplicació igual que la faríem en un quadern. Triar els dígits que vullguem que tinguen els factors amb les barres de l&apos;esquerra. Per a començar prémer (Comença). Quan multipliquem el zero posar zero o deixar buit, continuar normalment. Per a acabar prémer (Acaba).</translation>
    </message>
    <message>
        <source>Entra tu número y nombre</source>
        <translation>Introduïx el teu número i nom</translation>
    </message>
    <message>
        <source>ATENCIÓN</source>
        <translation>ATENCIÓ</translation>
    </message>
    <message>
        <source>Clave:</source>
        <translation>Clau:</translation>
    </message>
    <message>
        <source>Realiza la multiplicación</source>
        <translation>Fes la multiplicació</translation>
    </message>
    <message>
        <source>unidades</source>
        <translation>unitats</translation>
    </message>
    <message>
        <source>decenas</source>
        <translation>desenes</translation>
    </message>
    <message>
        <source>centenas</source>
        <translation>centenes</translation>
    </message>
    <message>
        <source>unidades de millar</source>
        <translation>unitats de miler</translation>
    </message>
    <message>
        <source>decenas de millar</source>
        <translation>desenes de miler</translation>
    </message>
    <message>
        <source>centenas de millar</source>
        <translation>centenes de miler</translation>
    </message>
    <message>
        <source>unidades de millón</source>
        <translation>unitats de milió</translation>
    </message>
    <message>
        <source>decenas de millón</source>
        <translation>desenes de milió</translation>
    </message>
    <message>
        <source>centenas de millón</source>
        <translation>centenes de milió</translation>
    </message>
    <message>
        <source>unidades de millar de millón</source>
        <translation>unitats de miler de milió</translation>
    </message>
    <message>
        <source>decenas de millar de millón</source>
        <translation>desenes de miler de milió</translation>
    </message>
    <message>
        <source>centenas de millar de millón</source>
        <translation>centenes de miler de milió</translation>
    </message>
    <message>
        <source>unidades de billón</source>
        <translation>unitats de bilió</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Alumne</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Fila %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Producto</source>
        <translation>Producte</translation>
    </message>
    <message>
        <source>Primer factor</source>
        <translation>Primer factor</translation>
    </message>
    <message>
        <source>Segundo factor</source>
        <translation>Segon factor</translation>
    </message>
    <message>
        <source>Por</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>Corrección</source>
        <translation>Correcció</translation>
    </message>
    <message>
        <source>Cifras del primer factor</source>
        <translation>Xifres del primer factor</translation>
    </message>
    <message>
        <source>Cifras del segundo factor</source>
        <translation>Xifres del segon factor</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultats</translation>
    </message>
    <message>
        <source>Muestra u oculta la ayuda</source>
        <translation>Mostra o amaga l&apos;ajuda</translation>
    </message>
    <message>
        <source>Empezar</source>
        <translation>Comença</translation>
    </message>
    <message>
        <source>Empieza un ejercicio nuevo</source>
        <translation>Comença un exercici nou</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Acaba</translation>
    </message>
    <message>
        <source>Corrige el ejercicio</source>
        <translation>Corregix l&apos;exercici</translation>
    </message>
</context>
<context>
    <name>pizarrin::Picture</name>
    <message>
        <source>bien</source>
        <translation>bé</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>malament</translation>
    </message>
</context>
</TS>
