<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>zkr::BranchCopy</name>
    <message>
        <source>Branch copied: one node.</source>
        <translation>Zweig kopiert: ein Knoten.</translation>
    </message>
    <message>
        <source>Branch copied: %1 nodes.</source>
        <translation>Zweig kopiert: %1 Knoten.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s text is not a branch: the indentation of line %1 matches none of the lines above it.</source>
        <translation>Der Text in der Zwischenablage ist kein Zweig: Die Einrückung von Zeile %1 passt zu keiner Zeile darüber.</translation>
    </message>
    <message>
        <source>The clipboard holds no branch. Copy one with Copy Branch, or copy lines of text: one a node, indented by its depth, each a caption, a tab and a probability.</source>
        <translation>Die Zwischenablage enthält keinen Zweig. Kopieren Sie einen mit „Zweig kopieren“ oder kopieren Sie Textzeilen: eine je Knoten, nach der Tiefe eingerückt, jede mit Beschriftung, Tabulator und Wahrscheinlichkeit.</translation>
    </message>
    <message>
        <source>The node has no children to repeat.</source>
        <translation>Der Knoten hat keine Kinder, die übertragen werden könnten.</translation>
    </message>
    <message>
        <source>Repeat Children on Siblings changes nothing: a sibling of this node already has children. Remove them first, or copy the branch and paste it where it is needed.</source>
        <translation>„Kinder auf Geschwister übertragen“ ändert nichts: Ein Geschwister dieses Knotens hat schon Kinder. Entfernen Sie sie zuerst, oder kopieren Sie den Zweig und fügen Sie ihn dort ein, wo er gebraucht wird.</translation>
    </message>
    <message>
        <source>The node has no siblings to repeat its children on.</source>
        <translation>Der Knoten hat keine Geschwister, auf die seine Kinder übertragen werden könnten.</translation>
    </message>
</context>
<context>
    <name>zkr::ButtonToolbar</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Diagram</source>
        <translation>Neues Diagramm</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Diagram</source>
        <translation>Diagramm öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Diagram</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo Last Change</source>
        <translation>Letzte Änderung wiederholen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Diagram</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export Diagram</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Diagram</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>zkr::CanvasInteraction</name>
    <message>
        <source>Diagram Size: </source>
        <translation>Diagrammgröße: </translation>
    </message>
    <message>
        <source>Click here to add a node</source>
        <translation>Hier klicken, um einen Knoten hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>zkr::DebugSnapshotWriter</name>
    <message>
        <source>Unable to set debug point, specified folder invalid: %1</source>
        <translation>Debug-Punkt kann nicht gesetzt werden, der angegebene Ordner ist ungültig: %1</translation>
    </message>
</context>
<context>
    <name>zkr::DiagramCanvas</name>
    <message>
        <source>Clearing canvas...</source>
        <translation>Zeichenfläche wird geleert...</translation>
    </message>
    <message>
        <source>Rendering tree diagram. Please wait...</source>
        <translation>Baumdiagramm wird gezeichnet. Bitte warten...</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>zkr::DocumentCommands</name>
    <message>
        <source>Zelkora files (*.zkr)|*.zkr</source>
        <translation>Zelkora-Dateien (*.zkr)|*.zkr</translation>
    </message>
    <message>
        <source>Do you wish to save the current diagram before closing?</source>
        <translation>Möchten Sie das aktuelle Diagramm vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Do you wish to save the current diagram?</source>
        <translation>Möchten Sie das aktuelle Diagramm speichern?</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Schließen...</translation>
    </message>
    <message>
        <source>Save Current Diagram?</source>
        <translation>Aktuelles Diagramm speichern?</translation>
    </message>
    <message>
        <source>Open Tree Diagram</source>
        <translation>Baumdiagramm öffnen</translation>
    </message>
    <message>
        <source>File %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Open Diagram</source>
        <translation>Diagramm öffnen</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>%1 wird geöffnet</translation>
    </message>
    <message>
        <source>Error opening file: %1</source>
        <translation>Fehler beim Öffnen der Datei: %1</translation>
    </message>
    <message>
        <source>Save Tree Diagram</source>
        <translation>Baumdiagramm speichern</translation>
    </message>
    <message>
        <source>Saving to %1 ...</source>
        <translation>Speichern in %1 ...</translation>
    </message>
    <message>
        <source>Saved; %1 line(s) longer than 1000 characters stored cut to 1000, their longest text shortened</source>
        <translation>Gespeichert; %1 Zeile(n) mit mehr als 1000 Zeichen auf 1000 gekürzt, ihr längster Text verkürzt</translation>
    </message>
    <message>
        <source>Error saving diagram: %1</source>
        <translation>Fehler beim Speichern des Diagramms: %1</translation>
    </message>
    <message>
        <source>The diagram could not be saved to %1: %2<byte value="xd"/>
It is still open, with its changes unsaved.</source>
        <translation>Das Diagramm konnte nicht unter %1 gespeichert werden: %2<byte value="xd"/>
Es bleibt geöffnet, seine Änderungen sind nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>zkr::ErrorReporter</name>
    <message>
        <source>Error Encountered</source>
        <translation>Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation>Fehlernummer: </translation>
    </message>
    <message>
        <source>Problem Encountered</source>
        <translation>Problem aufgetreten</translation>
    </message>
    <message>
        <source>The program has encountered an error.</source>
        <translation>Im Programm ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>You should attempt to save your work and restart the program.</source>
        <translation>Sie sollten versuchen, Ihre Arbeit zu speichern, und das Programm neu starten.</translation>
    </message>
</context>
<context>
    <name>zkr::EventChooser</name>
    <message>
        <source>Captions with and, or, not</source>
        <translation>Beschriftungen, verknüpft mit and, or, not</translation>
    </message>
    <message>
        <source>any level</source>
        <translation>jede Stufe</translation>
    </message>
    <message>
        <source>not</source>
        <translation>not</translation>
    </message>
    <message>
        <source>Every outcome but these</source>
        <translation>Alle Ergebnisse außer diesen</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Markierte Zeilen verwenden</translation>
    </message>
    <message>
        <source>The outcomes selected in the outcome table</source>
        <translation>Die in der Ergebnistabelle markierten Ergebnisse</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>There is no caption &quot;%1&quot; in the tree</source>
        <translation>Im Baum gibt es keine Beschriftung „%1“</translation>
    </message>
    <message>
        <source> at level %1</source>
        <translation> auf Stufe %1</translation>
    </message>
    <message>
        <source>selected rows</source>
        <translation>markierte Zeilen</translation>
    </message>
    <message>
        <source>selected rows (%1)</source>
        <translation>markierte Zeilen (%1)</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>and</translation>
    </message>
    <message>
        <source>or</source>
        <translation>or</translation>
    </message>
    <message>
        <source>and not</source>
        <translation>and not</translation>
    </message>
</context>
<context>
    <name>zkr::ExperimentCommands</name>
    <message>
        <source>No diagram size up to %1x%2 keeps every label free</source>
        <translation>Keine Diagrammgröße bis %1x%2 hält alle Beschriftungen frei</translation>
    </message>
</context>
<context>
    <name>zkr::ExperimentDialog</name>
    <message>
        <source>New from Experiment</source>
        <translation>Neu aus Experiment</translation>
    </message>
    <message>
        <source>Repeated trials</source>
        <translation>Wiederholte Versuche</translation>
    </message>
    <message>
        <source>Draws from a bag</source>
        <translation>Ziehen aus einer Urne</translation>
    </message>
    <message>
        <source>Different stages</source>
        <translation>Verschiedene Stufen</translation>
    </message>
    <message>
        <source>Ready-made shape</source>
        <translation>Fertige Baumform</translation>
    </message>
    <message>
        <source>&amp;Experiment:</source>
        <translation>&amp;Experiment:</translation>
    </message>
    <message>
        <source>an outcome&apos;s caption, or nothing</source>
        <translation>ein Ergebnis oder leer</translation>
    </message>
    <message>
        <source>&amp;Stop at the first:</source>
        <translation>&amp;Stopp beim ersten:</translation>
    </message>
    <message>
        <source>&amp;Number the captions per stage (Red 1, Red 2)</source>
        <translation>&amp;Beschriftungen je Stufe nummerieren (Rot 1, Rot 2)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Number of &amp;trials:</source>
        <translation>Anzahl der &amp;Versuche:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Sorte</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Number of &amp;draws:</source>
        <translation>Anzahl der &amp;Ziehungen:</translation>
    </message>
    <message>
        <source>&amp;Without replacement</source>
        <translation>&amp;Ohne Zurücklegen</translation>
    </message>
    <message>
        <source>Outcomes of the stage: Caption=probability, ...</source>
        <translation>Ergebnisse: Beschriftung=Wahrscheinlichkeit, ...</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>Baum&amp;form:</translation>
    </message>
    <message>
        <source>Stages of p and 1 - p:</source>
        <translation>Stufen mit p und 1 - p:</translation>
    </message>
    <message>
        <source>No tree</source>
        <translation>Kein Baum</translation>
    </message>
    <message>
        <source>%1 nodes</source>
        <translation>%1 Knoten</translation>
    </message>
    <message>
        <source>%1 nodes: too many to preview</source>
        <translation>%1 Knoten: zu viele für die Vorschau</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>Zeile &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Row</source>
        <translation>Zeile entfe&amp;rnen</translation>
    </message>
    <message>
        <source>Heads</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Tails</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Heads=1/2, Tails=1/2</source>
        <translation>Kopf=1/2, Zahl=1/2</translation>
    </message>
    <message>
        <source>One=1/6, Two=1/6, Three=1/6, Four=1/6, Five=1/6, Six=1/6</source>
        <translation>Eins=1/6, Zwei=1/6, Drei=1/6, Vier=1/6, Fünf=1/6, Sechs=1/6</translation>
    </message>
    <message>
        <source>The count of %1 is not a whole number.</source>
        <translation>Die Anzahl von %1 ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>,</source>
        <comment>separator of digit groups in node counts</comment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>zkr::ExportChoicesDialog</name>
    <message>
        <source>Export Options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Auflösung:</translation>
    </message>
    <message>
        <source>&amp;Crop to the Drawing</source>
        <translation>Auf die &amp;Zeichnung zuschneiden</translation>
    </message>
    <message>
        <source>&amp;Picture Only (for \input)</source>
        <translation>Nur das &amp;Bild (für \input)</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Empty tree lines only</source>
        <translation>Leerer Baum, nur Linien</translation>
    </message>
    <message>
        <source>Empty tree lines and captions</source>
        <translation>Leerer Baum, Linien und Beschriftungen</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Version:</translation>
    </message>
</context>
<context>
    <name>zkr::FileAssociation</name>
    <message>
        <source>File association for .zkr files set.</source>
        <translation>Dateizuordnung für .zkr-Dateien eingerichtet.</translation>
    </message>
    <message>
        <source>File association could not be set.</source>
        <translation>Die Dateizuordnung konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>File association for .zkr files removed.</source>
        <translation>Dateizuordnung für .zkr-Dateien entfernt.</translation>
    </message>
    <message>
        <source>File association could not be removed.</source>
        <translation>Die Dateizuordnung konnte nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>zkr::FrmAbout</name>
    <message>
        <source>Window will close in %1 seconds...</source>
        <translation>Das Fenster schließt sich in %1 Sekunden...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Zelkora</source>
        <translation>Über Zelkora</translation>
    </message>
</context>
<context>
    <name>zkr::FrmGetStart</name>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Display &apos;Getting Started&apos; every time I run this program</source>
        <translation>&apos;Erste Schritte&apos; bei jedem Programmstart anzeigen</translation>
    </message>
    <message>
        <source>The information on this page is also available in the</source>
        <translation>Die Informationen dieser Seite stehen auch in der</translation>
    </message>
    <message>
        <source>Zelkora helpfile</source>
        <translation>Zelkora-Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>zkr::FrmMain</name>
    <message>
        <source>Displaying diagram in Print view. Click on the diagram or Refresh (F5) to return to edit mode.</source>
        <translation>Das Diagramm wird in der Druckansicht gezeigt. Klicken Sie auf das Diagramm oder auf Aktualisieren (F5), um zum Bearbeiten zurückzukehren.</translation>
    </message>
</context>
<context>
    <name>zkr::GettingStartedPage</name>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Trocken</translation>
    </message>
    <message>
        <source>Text boxes for event labels or captions</source>
        <translation>Textfelder für die Namen der Ereignisse</translation>
    </message>
    <message>
        <source>Text boxes for event probabilities</source>
        <translation>Textfelder für die Wahrscheinlichkeiten</translation>
    </message>
    <message>
        <source>The initial node: click it to add a new node at the very start of the diagram</source>
        <translation>Der Startknoten: ein Klick fügt am Anfang des Diagramms einen neuen Knoten hinzu</translation>
    </message>
    <message>
        <source>The arrow » appears when the pointer rests on a text box; click it for the node menu with Add Node and Remove Node</source>
        <translation>Der Pfeil » erscheint, wenn der Zeiger auf einem Textfeld ruht; ein Klick öffnet das Knotenmenü mit Knoten hinzufügen und Knoten entfernen</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>with Zelkora</source>
        <translation>mit Zelkora</translation>
    </message>
    <message>
        <source>Learn the first steps of working with a tree diagram: grow the tree, name its events and give every branch its probability.</source>
        <translation>Lernen Sie die ersten Schritte mit einem Baumdiagramm: den Baum wachsen lassen, die Ereignisse benennen und jedem Zweig seine Wahrscheinlichkeit geben.</translation>
    </message>
    <message>
        <source>Decimals and fractions</source>
        <translation>Dezimalzahlen und Brüche</translation>
    </message>
    <message>
        <source>Type &quot;/&quot; in a probability box to switch it to a fraction: a second box appears for the denominator. Type &quot;.&quot; to switch back to a decimal.</source>
        <translation>Tippen Sie &quot;/&quot; in ein Wahrscheinlichkeitsfeld, um es in einen Bruch umzuwandeln: ein zweites Feld für den Nenner erscheint. Mit &quot;.&quot; wird es wieder eine Dezimalzahl.</translation>
    </message>
    <message>
        <source>The size of the diagram</source>
        <translation>Die Größe des Diagramms</translation>
    </message>
    <message>
        <source>A new diagram is 500 x 500 pixels. Drag the hollow square at its bottom-right corner to make it larger or smaller.</source>
        <translation>Ein neues Diagramm ist 500 x 500 Pixel groß. Ziehen Sie das leere Quadrat an der unteren rechten Ecke, um es zu vergrößern oder zu verkleinern.</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>The black dot on the left is the starting node; it cannot be removed. The two right-most text boxes are ordinary nodes, and you can add more. Each node is joined to its parent by a straight line.</source>
        <translation>Der schwarze Punkt links ist der Startknoten und bleibt immer. Die beiden Felder ganz rechts sind gewöhnliche Knoten; Sie können weitere hinzufügen. Eine gerade Linie verbindet jeden Knoten mit seinem Elternknoten.</translation>
    </message>
</context>
<context>
    <name>zkr::HelpWindow</name>
    <message>
        <source>Zelkora Help</source>
        <translation>Zelkora-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>%1 - Zelkora Help</source>
        <translation>%1 - Zelkora-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Cannot open the help file &quot;%1&quot;.</source>
        <translation>Die Hilfedatei &quot;%1&quot; kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>zkr::InformationOptions</name>
    <message>
        <source>Usage: zkr [FILE] [-dummies] [-nodeids] [-debug [FOLDER]]
Edit probability tree diagrams.

  FILE             the diagram (.zkr) to open; it comes first
  -dummies         draw the hidden dummy branches
  -nodeids         show each node&apos;s number instead of its caption
  -debug [FOLDER]  write a snapshot of every tree edit into FOLDER (default /ZKRtest/)
  --help           show this help and exit
  --version        show the version and exit

Only one copy runs per user: starting it again brings the running window to the front.
</source>
        <translation>Aufruf: zkr [DATEI] [-dummies] [-nodeids] [-debug [ORDNER]]
Wahrscheinlichkeits-Baumdiagramme bearbeiten.

  DATEI            das zu öffnende Diagramm (.zkr); es steht zuerst
  -dummies         die verborgenen Platzhalterzweige zeichnen
  -nodeids         statt der Beschriftung die Nummer jedes Knotens zeigen
  -debug [ORDNER]  bei jeder Änderung am Baum eine Momentaufnahme in ORDNER schreiben (Vorgabe /ZKRtest/)
  --help           diese Hilfe zeigen und beenden
  --version        die Version zeigen und beenden

Es läuft nur eine Kopie je Benutzer: ein weiterer Start holt das laufende Fenster nach vorn.
</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU General Public License, version 3 or later.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Lizenz GPL-3.0-or-later: GNU General Public License, Version 3 oder neuer.
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
</context>
<context>
    <name>zkr::KeyboardEditing</name>
    <message>
        <source>Choose a caption first: press Tab to reach one.</source>
        <translation>Wählen Sie zuerst eine Beschriftung: mit Tab erreichen Sie eine.</translation>
    </message>
</context>
<context>
    <name>zkr::KeyedMenu</name>
    <message>
        <source>Menubar</source>
        <translation>Menüleiste</translation>
    </message>
</context>
<context>
    <name>zkr::LabelSpeech</name>
    <message>
        <source>Tree diagram</source>
        <translation>Baumdiagramm</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, dann </translation>
    </message>
    <message>
        <source>Node %1, level %2</source>
        <translation>Knoten %1, Stufe %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Caption of %1</source>
        <translation>Beschriftung von %1</translation>
    </message>
    <message>
        <source>%1 after %2</source>
        <translation>%1 nach %2</translation>
    </message>
    <message>
        <source>Numerator of the probability of %1: %2, path %3</source>
        <translation>Zähler der Wahrscheinlichkeit von %1: %2, Pfad %3</translation>
    </message>
    <message>
        <source>Denominator of the probability of %1: %2, path %3</source>
        <translation>Nenner der Wahrscheinlichkeit von %1: %2, Pfad %3</translation>
    </message>
    <message>
        <source>Probability of %1: %2, path %3</source>
        <translation>Wahrscheinlichkeit von %1: %2, Pfad %3</translation>
    </message>
    <message>
        <source>Start of the tree: add a branch</source>
        <translation>Anfang des Baums: einen Zweig hinzufügen</translation>
    </message>
    <message>
        <source>, %1 of %2 cases</source>
        <translation>, %1 von %2 Fällen</translation>
    </message>
    <message>
        <source>Number of cases</source>
        <translation>Anzahl der Fälle</translation>
    </message>
    <message>
        <source>Count of %1</source>
        <translation>Anzahl bei %1</translation>
    </message>
</context>
<context>
    <name>zkr::MenuTree</name>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>Vergr&amp;ößern	Ctrl++</translation>
    </message>
    <message>
        <source>&amp;Zoom Out	Ctrl+-</source>
        <translation>&amp;Zoom verkleinern	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>&amp;Originalgröße	Ctrl+0</translation>
    </message>
    <message>
        <source>Fit to &amp;Window</source>
        <translation>&amp;An Fenster anpassen</translation>
    </message>
    <message>
        <source>Show Counts out of &amp;N</source>
        <translation>Anzahlen von &amp;N zeigen</translation>
    </message>
    <message>
        <source>Set N...</source>
        <translation>N fest&amp;legen...</translation>
    </message>
    <message>
        <source>Smallest W&amp;hole N</source>
        <translation>Kleinstes &amp;ganzzahliges N</translation>
    </message>
    <message>
        <source>T&amp;ype Counts</source>
        <translation>Anzahlen e&amp;ingeben</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;From File...	Ctrl+O</source>
        <translation>&amp;Aus Datei...	Ctrl+O</translation>
    </message>
    <message>
        <source>From &amp;Example</source>
        <translation>Aus &amp;Beispiel</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...	Ctrl+A</source>
        <translation>Speichern &amp;unter...	Ctrl+A</translation>
    </message>
    <message>
        <source>Expor&amp;t...	Ctrl+T</source>
        <translation>Expor&amp;tieren...	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Print	Ctrl+P</source>
        <translation>&amp;Drucken	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Associate .zkr files</source>
        <translation>.zkr-Dateien &amp;zuordnen</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+X</source>
        <translation>&amp;Beenden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard	F4</source>
        <translation>In die &amp;Zwischenablage kopieren	F4</translation>
    </message>
    <message>
        <source>&amp;Captions</source>
        <translation>&amp;Beschriftungen</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ausblenden</translation>
    </message>
    <message>
        <source>&amp;Border</source>
        <translation>&amp;Rahmen</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schrift...</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>Pro&amp;babilities</source>
        <translation>Wahr&amp;scheinlichkeiten</translation>
    </message>
    <message>
        <source>&amp;Invert Horizontally</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Refresh	F5</source>
        <translation>A&amp;ktualisieren	F5</translation>
    </message>
    <message>
        <source>Preview as &amp;output</source>
        <translation>&amp;Vorschau der Ausgabe</translation>
    </message>
    <message>
        <source>&amp;Menubar	F6</source>
        <translation>&amp;Menüleiste	F6</translation>
    </message>
    <message>
        <source>&amp;Toolbar	F7</source>
        <translation>&amp;Werkzeugleiste	F7</translation>
    </message>
    <message>
        <source>&amp;Statusbar	F8</source>
        <translation>&amp;Statusleiste	F8</translation>
    </message>
    <message>
        <source>Gui&amp;delines	F9</source>
        <translation>&amp;Hilfslinien	F9</translation>
    </message>
    <message>
        <source>&apos;&amp;Getting Started&apos; on launch</source>
        <translation>&apos;&amp;Erste Schritte&apos; beim Start</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...	F1</source>
        <translation>&amp;Inhalt...	F1</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <source>&amp;Project Website...</source>
        <translation>&amp;Projekt-Website...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Export O&amp;utcomes...</source>
        <translation>Ergebnisse e&amp;xportieren...</translation>
    </message>
    <message>
        <source>O&amp;utcome Table</source>
        <translation>Ergebnis&amp;tabelle</translation>
    </message>
    <message>
        <source>Fit Size to &amp;Labels</source>
        <translation>&amp;Größe an Beschriftungen anpassen</translation>
    </message>
    <message>
        <source>Fill C&amp;omplements</source>
        <translation>Gegenwahrschein&amp;lichkeiten ergänzen</translation>
    </message>
    <message>
        <source>New from &amp;Experiment...</source>
        <translation>Neu aus &amp;Experiment...</translation>
    </message>
    <message>
        <source>&amp;Grow to Fit</source>
        <translation>Mit dem Baum wa&amp;chsen</translation>
    </message>
    <message>
        <source>Node &amp;Menu	Shift+F10</source>
        <translation>Knoten&amp;menü	Shift+F10</translation>
    </message>
    <message>
        <source>Add &amp;Node	Alt+Ins</source>
        <translation>&amp;Knoten hinzufügen	Alt+Ins</translation>
    </message>
    <message>
        <source>Remove Nod&amp;e	Alt+Del</source>
        <translation>Knoten &amp;entfernen	Alt+Del</translation>
    </message>
    <message>
        <source>Add Branch at the &amp;Start	Alt+Home</source>
        <translation>Neuer Zweig am &amp;Anfang	Alt+Home</translation>
    </message>
    <message>
        <source>Cop&amp;y Branch	Ctrl+Shift+C</source>
        <translation>Zweig k&amp;opieren	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Paste Branch	Ctrl+Shift+V</source>
        <translation>Zweig ei&amp;nfügen	Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Repea&amp;t Children on Siblings	Ctrl+Shift+R</source>
        <translation>Kinder auf Geschwister &amp;übertragen	Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Diagram Si&amp;ze</source>
        <translation>&amp;Diagrammgröße</translation>
    </message>
    <message>
        <source>&amp;Wider	Alt+Right</source>
        <translation>&amp;Breiter	Alt+Right</translation>
    </message>
    <message>
        <source>&amp;Narrower	Alt+Left</source>
        <translation>&amp;Schmaler	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Taller	Alt+Down</source>
        <translation>&amp;Höher	Alt+Down</translation>
    </message>
    <message>
        <source>&amp;Shorter	Alt+Up</source>
        <translation>&amp;Niedriger	Alt+Up</translation>
    </message>
    <message>
        <source>Path Probabilities at the &amp;Ends	F10</source>
        <translation>&amp;Pfadwahrscheinlichkeiten an den Enden	F10</translation>
    </message>
    <message>
        <source>Show as &amp;Fractions</source>
        <translation>Als &amp;Brüche zeigen</translation>
    </message>
    <message>
        <source>Show as De&amp;cimals</source>
        <translation>Als &amp;Dezimalzahlen zeigen</translation>
    </message>
    <message>
        <source>Re&amp;verse Tree</source>
        <translation>Baum &amp;umkehren</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <source>Two-Way Ta&amp;ble...</source>
        <translation>Vie&amp;rfeldertafel...</translation>
    </message>
    <message>
        <source>Export Worksheet and &amp;Key...</source>
        <translation>Arbeitsblatt und &amp;Lösung exportieren...</translation>
    </message>
    <message>
        <source>Vers&amp;ion</source>
        <translation>Vers&amp;ion</translation>
    </message>
    <message>
        <source>Answer &amp;Key (everything)</source>
        <translation>&amp;Lösung (alles)</translation>
    </message>
    <message>
        <source>&amp;Worksheet (gaps left blank)</source>
        <translation>&amp;Arbeitsblatt (Lücken leer)</translation>
    </message>
    <message>
        <source>&amp;Empty Tree (lines only)</source>
        <translation>Leerer &amp;Baum (nur Linien)</translation>
    </message>
    <message>
        <source>Empty Tree (lines and &amp;captions)</source>
        <translation>Leerer Baum (Linien und Beschri&amp;ftungen)</translation>
    </message>
    <message>
        <source>Gaps as &amp;Dotted Lines</source>
        <translation>Lücken als &amp;gepunktete Linien</translation>
    </message>
    <message>
        <source>Leave Blank in &amp;Worksheet	Ctrl+B</source>
        <translation>Im Arbeitsbla&amp;tt leer lassen	Ctrl+B</translation>
    </message>
    <message>
        <source>Bl&amp;ank...</source>
        <translation>Lücken &amp;festlegen...</translation>
    </message>
</context>
<context>
    <name>zkr::NodeMenu</name>
    <message>
        <source>&amp;Add Node</source>
        <translation>Knoten &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Node</source>
        <translation>Knoten &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Copy Branch</source>
        <translation>Zweig &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Branch</source>
        <translation>Zweig ein&amp;fügen</translation>
    </message>
    <message>
        <source>Repeat C&amp;hildren on Siblings</source>
        <translation>Kinder auf &amp;Geschwister übertragen</translation>
    </message>
    <message>
        <source>Probability: </source>
        <translation>Wahrscheinlichkeit: </translation>
    </message>
    <message>
        <source>Leave &amp;Blank in Worksheet</source>
        <translation>Im Arbeits&amp;blatt leer lassen</translation>
    </message>
</context>
<context>
    <name>zkr::Outcomes</name>
    <message>
        <source>Select outcomes to add them up</source>
        <translation>Ergebnisse auswählen, um sie zu addieren</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>P(selected) = </source>
        <translation>P(Auswahl) = </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Total (%1)</source>
        <translation>Summe (%1)</translation>
    </message>
    <message>
        <source>Not exact: a probability on this path is of an unknown kind or too long to hold exactly</source>
        <translation>Nicht exakt: eine Wahrscheinlichkeit auf diesem Pfad ist von unbekannter Art oder zu lang, um sie exakt zu halten</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>1 group of branches is off</source>
        <translation>1 Gruppe von Zweigen geht nicht auf</translation>
    </message>
    <message>
        <source>%1 groups of branches are off</source>
        <translation>%1 Gruppen von Zweigen gehen nicht auf</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
</context>
<context>
    <name>zkr::Output</name>
    <message>
        <source>Copying...</source>
        <translation>Kopieren...</translation>
    </message>
    <message>
        <source>The clipboard cannot be opened.</source>
        <translation>Die Zwischenablage kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Error exporting diagram: </source>
        <translation>Fehler beim Exportieren des Diagramms: </translation>
    </message>
    <message>
        <source>The picture could not be placed on the clipboard.</source>
        <translation>Das Bild konnte nicht in die Zwischenablage gelegt werden.</translation>
    </message>
    <message>
        <source>Error printing diagram: </source>
        <translation>Fehler beim Drucken des Diagramms: </translation>
    </message>
    <message>
        <source>The printer did not accept the print job.</source>
        <translation>Der Drucker hat den Druckauftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>Printing diagram...</source>
        <translation>Diagramm wird gedruckt...</translation>
    </message>
    <message>
        <source>No printer is installed: choose &quot;Print to File (PDF)&quot; in the print dialog to save the page as a PDF file.</source>
        <translation>Kein Drucker eingerichtet: Im Druckdialog &quot;Print to File (PDF)&quot; wählen, um die Seite als PDF-Datei zu speichern.</translation>
    </message>
    <message>
        <source>Showing the page preview...</source>
        <translation>Die Druckvorschau wird gezeigt...</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Selected printer not available.</source>
        <translation>Der gewählte Drucker ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Tree Diagram</source>
        <translation>Baumdiagramm</translation>
    </message>
    <message>
        <source>Finished printing.</source>
        <translation>Drucken beendet.</translation>
    </message>
    <message>
        <source>Export Tree Diagram</source>
        <translation>Baumdiagramm exportieren</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg)|*.jpg|Bitmap Files (*.bmp)|*.bmp|PNG Files (*.png)|*.png|SVG Files (*.svg)|*.svg|PDF Files (*.pdf)|*.pdf|LaTeX TikZ Files (*.tex)|*.tex</source>
        <translation>JPEG-Dateien (*.jpg)|*.jpg|Bitmap-Dateien (*.bmp)|*.bmp|PNG-Dateien (*.png)|*.png|SVG-Dateien (*.svg)|*.svg|PDF-Dateien (*.pdf)|*.pdf|LaTeX-TikZ-Dateien (*.tex)|*.tex</translation>
    </message>
    <message>
        <source>Exporting to %1 ...</source>
        <translation>Exportieren nach %1 ...</translation>
    </message>
    <message>
        <source>Cannot draw temporary image, possible memory shortage.</source>
        <translation>Das temporäre Bild kann nicht gezeichnet werden, möglicherweise fehlt Speicher.</translation>
    </message>
    <message>
        <source>Could not draw temporary image</source>
        <translation>Das temporäre Bild konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Error exporting outcomes: </source>
        <translation>Fehler beim Exportieren der Ergebnisse: </translation>
    </message>
    <message>
        <source>Export Outcomes</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation>CSV-Dateien (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Exporting outcomes to %1 ...</source>
        <translation>Ergebnisse werden nach %1 exportiert ...</translation>
    </message>
</context>
<context>
    <name>zkr::Ovalin</name>
    <message>
        <source>Node menu</source>
        <translation>Knotenmenü</translation>
    </message>
    <message>
        <source>Add Node, Remove Node and the path probability</source>
        <translation>Knoten hinzufügen, Knoten entfernen und die Pfadwahrscheinlichkeit</translation>
    </message>
</context>
<context>
    <name>zkr::QuestionsPanel</name>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Event &amp;A</source>
        <translation>Ereignis &amp;A</translation>
    </message>
    <message>
        <source>&amp;Given B</source>
        <translation>&amp;Unter der Bedingung B</translation>
    </message>
    <message>
        <source>&amp;Copy Working</source>
        <translation>Rechenweg &amp;kopieren</translation>
    </message>
    <message>
        <source>A: </source>
        <translation>A: </translation>
    </message>
    <message>
        <source>B: </source>
        <translation>B: </translation>
    </message>
    <message>
        <source>Choose captions or rows for event A.</source>
        <translation>Wählen Sie Beschriftungen oder Zeilen für das Ereignis A.</translation>
    </message>
    <message>
        <source>Choose captions or rows for the condition B.</source>
        <translation>Wählen Sie Beschriftungen oder Zeilen für die Bedingung B.</translation>
    </message>
</context>
<context>
    <name>zkr::RecoveryOffer</name>
    <message>
        <source>Recover the unsaved diagram from %1?</source>
        <translation>Das nicht gespeicherte Diagramm vom %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover Diagram</source>
        <translation>Diagramm wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>zkr::RegistryStore</name>
    <message>
        <source>The settings file could not be read whole; it was kept as %1 and a new one started.</source>
        <translation>Die Einstellungsdatei konnte nicht vollständig gelesen werden; sie wurde als %1 aufbewahrt und eine neue angelegt.</translation>
    </message>
    <message>
        <source>there is no settings folder</source>
        <translation>es gibt keinen Einstellungsordner</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Settings cannot be saved (%1): changes to the view are not remembered.</source>
        <translation>Die Einstellungen können nicht gespeichert werden (%1): Änderungen an der Ansicht werden nicht gemerkt.</translation>
    </message>
</context>
<context>
    <name>zkr::ReverseTree</name>
    <message>
        <source>Reverse Tree</source>
        <translation>Baum umkehren</translation>
    </message>
</context>
<context>
    <name>zkr::Sentence</name>
    <message>
        <source>a quote %1 is not closed</source>
        <translation>ein Anführungszeichen %1 wird nicht geschlossen</translation>
    </message>
    <message>
        <source>&quot;@&quot; must be followed by a level number (1 is the top level)</source>
        <translation>auf „@“ muss eine Stufennummer folgen (1 ist die oberste Stufe)</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>unerwartetes „%1“</translation>
    </message>
    <message>
        <source>the expression is nested too deeply</source>
        <translation>der Ausdruck ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>a parenthesis is not closed</source>
        <translation>eine Klammer wird nicht geschlossen</translation>
    </message>
    <message>
        <source>the expression names more than %1 captions</source>
        <translation>der Ausdruck nennt mehr als %1 Beschriftungen</translation>
    </message>
    <message>
        <source>a caption is missing at the end</source>
        <translation>am Ende fehlt eine Beschriftung</translation>
    </message>
    <message>
        <source>a caption is missing before &quot;%1&quot;</source>
        <translation>vor „%1“ fehlt eine Beschriftung</translation>
    </message>
    <message>
        <source>levels are counted from 1 (the top level)</source>
        <translation>Stufen werden ab 1 gezählt (die oberste Stufe)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has probability 0, so nothing can be given it: the tree cannot be reversed.</source>
        <translation>„%1“ hat die Wahrscheinlichkeit 0, darauf lässt sich nicht bedingen: Der Baum kann nicht umgekehrt werden.</translation>
    </message>
    <message>
        <source>This needs a tree of exactly two levels of branches; this one has %1.</source>
        <translation>Dafür braucht es einen Baum mit genau zwei Stufen; dieser hat %1.</translation>
    </message>
    <message>
        <source>A top-level branch has no caption; every event needs a name.</source>
        <translation>Ein Zweig der ersten Stufe hat keine Beschriftung; jedes Ereignis braucht einen Namen.</translation>
    </message>
    <message>
        <source>The caption &quot;%1&quot; stands twice on the first level.</source>
        <translation>Die Beschriftung „%1“ steht zweimal auf der ersten Stufe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no branches below it; every path needs two levels.</source>
        <translation>Unter „%1“ gibt es keine Zweige; jeder Pfad braucht zwei Stufen.</translation>
    </message>
    <message>
        <source>A branch below &quot;%1&quot; has no caption; every event needs a name.</source>
        <translation>Ein Zweig unter „%1“ hat keine Beschriftung; jedes Ereignis braucht einen Namen.</translation>
    </message>
    <message>
        <source>The caption &quot;%1&quot; stands twice below &quot;%2&quot;.</source>
        <translation>Die Beschriftung „%1“ steht zweimal unter „%2“.</translation>
    </message>
    <message>
        <source>The probability of &quot;%1&quot; cannot be read exactly.</source>
        <translation>Die Wahrscheinlichkeit von „%1“ lässt sich nicht exakt lesen.</translation>
    </message>
    <message>
        <source>A trial needs at least one outcome.</source>
        <translation>Ein Versuch braucht mindestens ein Ergebnis.</translation>
    </message>
    <message>
        <source>There is no stage.</source>
        <translation>Es gibt keine Stufe.</translation>
    </message>
    <message>
        <source>Stage %1 has no outcome.</source>
        <translation>Stufe %1 hat kein Ergebnis.</translation>
    </message>
    <message>
        <source>The bag cannot hold fewer than 0 of %1.</source>
        <translation>Die Urne kann nicht weniger als 0 von %1 enthalten.</translation>
    </message>
    <message>
        <source>The bag holds more than %1 things; a fraction keeps to four digits.</source>
        <translation>Die Urne enthält mehr als %1 Kugeln; ein Bruch bleibt bei vier Ziffern.</translation>
    </message>
    <message>
        <source>The bag is empty.</source>
        <translation>Die Urne ist leer.</translation>
    </message>
    <message>
        <source>The number of draws must be from 1 to %1.</source>
        <translation>Die Anzahl der Ziehungen muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>The number of trials must be from 1 to %1.</source>
        <translation>Die Anzahl der Versuche muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>The caption &quot;%1&quot; holds &quot;|&quot;, a control character or a character diagram files cannot store.</source>
        <translation>Die Beschriftung „%1“ enthält „|“, ein Steuerzeichen oder ein Zeichen, das Diagrammdateien nicht speichern können.</translation>
    </message>
    <message>
        <source>The caption &quot;%1&quot; is longer than %2 characters.</source>
        <translation>Die Beschriftung „%1“ ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>No outcome is called &quot;%1&quot;, so no path can stop there.</source>
        <translation>Kein Ergebnis heißt „%1“, also kann dort kein Pfad enden.</translation>
    </message>
    <message>
        <source>No complement to fill</source>
        <translation>Keine Gegenwahrscheinlichkeit zu ergänzen</translation>
    </message>
    <message>
        <source>No complement to fill; 1 group left empty: the other branches add up to more than 1</source>
        <translation>Keine Gegenwahrscheinlichkeit zu ergänzen; 1 Gruppe leer gelassen: Die übrigen Zweige ergeben zusammen mehr als 1</translation>
    </message>
    <message>
        <source>No complement to fill; %2 groups left empty: the other branches add up to more than 1</source>
        <translation>Keine Gegenwahrscheinlichkeit zu ergänzen; %2 Gruppen leer gelassen: Die übrigen Zweige ergeben zusammen mehr als 1</translation>
    </message>
    <message>
        <source>Filled 1 complement</source>
        <translation>1 Gegenwahrscheinlichkeit ergänzt</translation>
    </message>
    <message>
        <source>Filled 1 complement; 1 group left empty: the other branches add up to more than 1</source>
        <translation>1 Gegenwahrscheinlichkeit ergänzt; 1 Gruppe leer gelassen: Die übrigen Zweige ergeben zusammen mehr als 1</translation>
    </message>
    <message>
        <source>Filled 1 complement; %2 groups left empty: the other branches add up to more than 1</source>
        <translation>1 Gegenwahrscheinlichkeit ergänzt; %2 Gruppen leer gelassen: Die übrigen Zweige ergeben zusammen mehr als 1</translation>
    </message>
    <message>
        <source>Filled %1 complements</source>
        <translation>%1 Gegenwahrscheinlichkeiten ergänzt</translation>
    </message>
    <message>
        <source>Filled %1 complements; 1 group left empty: the other branches add up to more than 1</source>
        <translation>%1 Gegenwahrscheinlichkeiten ergänzt; 1 Gruppe leer gelassen: Die übrigen Zweige ergeben zusammen mehr als 1</translation>
    </message>
    <message>
        <source>Filled %1 complements; %2 groups left empty: the other branches add up to more than 1</source>
        <translation>%1 Gegenwahrscheinlichkeiten ergänzt; %2 Gruppen leer gelassen: Die übrigen Zweige ergeben zusammen mehr als 1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>more than about %1.%2 x 10^%3</source>
        <translation>mehr als etwa %1,%2 x 10^%3</translation>
    </message>
    <message>
        <source>about %1.%2 x 10^%3</source>
        <translation>etwa %1,%2 x 10^%3</translation>
    </message>
    <message>
        <source>The tree would need %1 nodes; a diagram holds at most %2.</source>
        <translation>Der Baum bräuchte %1 Knoten; ein Diagramm fasst höchstens %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than one &quot;/&quot;</source>
        <translation>„%1“ enthält mehr als ein „/“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a probability: a decimal such as 0.25 or a fraction such as 1/4, at most %2 characters per field</source>
        <translation>„%1“ ist keine Wahrscheinlichkeit: erlaubt sind eine Dezimalzahl wie 0,25 oder ein Bruch wie 1/4, höchstens %2 Zeichen je Feld</translation>
    </message>
    <message>
        <source>p and 1 - p</source>
        <translation>p und 1 - p</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>zkr::SizeFitting</name>
    <message>
        <source>No diagram size up to %1x%2 keeps every label free</source>
        <translation>Keine Diagrammgröße bis %1x%2 hält alle Beschriftungen frei</translation>
    </message>
    <message>
        <source>The diagram size already fits its labels</source>
        <translation>Die Diagrammgröße passt bereits zu den Beschriftungen</translation>
    </message>
</context>
<context>
    <name>zkr::SplashPicture</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Probability trees, branch by branch.</source>
        <translation>Wahrscheinlichkeitsbäume, Zweig für Zweig.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder neuer.</translation>
    </message>
</context>
<context>
    <name>zkr::Startup</name>
    <message>
        <source>Undo is not available: %1.</source>
        <translation>Rückgängig ist nicht verfügbar: %1.</translation>
    </message>
</context>
<context>
    <name>zkr::TwoWayDialog</name>
    <message>
        <source>Two-Way Table</source>
        <translation>Vierfeldertafel</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;LaTeX...</source>
        <translation>&amp;LaTeX exportieren...</translation>
    </message>
    <message>
        <source>Export Two-Way Table</source>
        <translation>Vierfeldertafel exportieren</translation>
    </message>
    <message>
        <source>LaTeX Files (*.tex)|*.tex</source>
        <translation>LaTeX-Dateien (*.tex)|*.tex</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation>CSV-Dateien (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Error exporting the two-way table: </source>
        <translation>Fehler beim Exportieren der Vierfeldertafel: </translation>
    </message>
</context>
<context>
    <name>zkr::UndoHistory</name>
    <message>
        <source>The undo step could not be recorded: %1</source>
        <translation>Der Rückgängig-Schritt konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The undo history keeps at most %1 of steps; the oldest steps were dropped.</source>
        <translation>Der Rückgängig-Verlauf hält höchstens %1 Schritte; die ältesten Schritte wurden verworfen.</translation>
    </message>
</context>
</TS>
