<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutForm</name>
    <message>
        <source>Click here to visit the Fernbrook Software website.</source>
        <translation>Klicken Sie hier, um die Website von Fernbrook Software zu besuchen.</translation>
    </message>
    <message>
        <source>About TovelStyle</source>
        <translation>Über TovelStyle</translation>
    </message>
    <message>
        <source>TovelStyle is freeware: you may use and share it at no charge.
Copyright © Fernbrook Software. All rights reserved.</source>
        <translation>TovelStyle ist Freeware: Sie dürfen es kostenlos nutzen und weitergeben.
Copyright © Fernbrook Software. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Fernbrook Software</source>
        <translation>Fernbrook Software</translation>
    </message>
    <message>
        <source>TovelStyle</source>
        <translation>TovelStyle</translation>
    </message>
</context>
<context>
    <name>CSSBorder</name>
    <message>
        <source>Size:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Außen:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Innen:</translation>
    </message>
    <message>
        <source>Uniform border:</source>
        <translation>Einheitlicher Rahmen:</translation>
    </message>
    <message>
        <source>All four sides</source>
        <translation>Alle vier Seiten</translation>
    </message>
    <message>
        <source>Top border:</source>
        <translation>Rahmen oben:</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left border:</source>
        <translation>Rahmen links:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right border:</source>
        <translation>Rahmen rechts:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom border:</source>
        <translation>Rahmen unten:</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Border side</source>
        <translation>Rahmenseite</translation>
    </message>
    <message>
        <source>Click the border that you wish to modify, or click inside the box to set all four borders for the style.</source>
        <translation>Klicken Sie auf den zu ändernden Rahmen oder in das Feld, um alle vier Rahmen zu setzen.</translation>
    </message>
</context>
<context>
    <name>CSSColor</name>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>%1 swatch</source>
        <translation>Farbfeld %1</translation>
    </message>
</context>
<context>
    <name>CSSPosition</name>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
</context>
<context>
    <name>CSSText</name>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
</context>
<context>
    <name>ColorArea</name>
    <message>
        <source>Custom color</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Click a color to make it the custom color, or drag it onto a color box.</source>
        <translation>Klicken Sie auf eine Farbe, um sie zur eigenen Farbe zu machen, oder ziehen Sie sie auf ein Farbfeld.</translation>
    </message>
    <message>
        <source>Spare colors</source>
        <translation>Ablagefarben</translation>
    </message>
    <message>
        <source>Drop a color here to keep it.  Click one to make it the custom color.</source>
        <translation>Legen Sie hier eine Farbe ab, um sie aufzubewahren.  Klicken Sie auf eine, um sie zur eigenen Farbe zu machen.</translation>
    </message>
    <message>
        <source>Drag it onto a color box, or drop a color here to make it the custom color.</source>
        <translation>Ziehen Sie sie auf ein Farbfeld, oder legen Sie hier eine Farbe ab, um sie zur eigenen Farbe zu machen.</translation>
    </message>
    <message>
        <source>Custom color text</source>
        <translation>Text der eigenen Farbe</translation>
    </message>
    <message>
        <source>Six hexadecimal digits, with or without #, set the custom color.</source>
        <translation>Sechs Hexadezimalziffern, mit oder ohne #, legen die eigene Farbe fest.</translation>
    </message>
    <message>
        <source>Run TovelPalette, if installed on your computer.</source>
        <translation>TovelPalette starten, falls auf Ihrem Computer installiert.</translation>
    </message>
    <message>
        <source>Run TovelPalette</source>
        <translation>TovelPalette starten</translation>
    </message>
    <message>
        <source>Starts TovelPalette with the custom color.  Without it, opens the color dialog.</source>
        <translation>Startet TovelPalette mit der eigenen Farbe.  Ohne TovelPalette öffnet sich der Farbdialog.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>TovelStyle, an editor for CSS stylesheets.</source>
        <translation>TovelStyle, ein Editor für CSS-Stylesheets.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>The stylesheet or web page to open; the words after the options are one path.  Put -- before a name that begins with a dash.</source>
        <translation>Das Stylesheet oder die Webseite, die geöffnet werden soll; die Wörter nach den Optionen sind ein Pfad.  Setzen Sie -- vor einen Namen, der mit einem Bindestrich beginnt.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Mehr Informationen mit „%1 --help“.</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>All stylesheet files|*.css;*.html;*.htm;*.ht?|All files (*.*)|*.*</source>
        <translation>Alle Stylesheet-Dateien|*.css;*.html;*.htm;*.ht?|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>All stylesheet files|*.css;*.html;*.htm;*.ht?|Cascading Style Sheets (*.css)|*.css|Web pages (*.html, *.htm)|*.html;*.htm;*.ht?|All files (*.*)|*.*</source>
        <translation>Alle Stylesheet-Dateien|*.css;*.html;*.htm;*.ht?|Cascading Style Sheets (*.css)|*.css|Webseiten (*.html, *.htm)|*.html;*.htm;*.ht?|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1-Dateien</translation>
    </message>
    <message>
        <source>This document has been modified.  Would you like to save it before closing it?</source>
        <translation>Dieses Dokument wurde geändert.  Möchten Sie es vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>TovelStyle</source>
        <translation>TovelStyle</translation>
    </message>
    <message>
        <source>Open stylesheet</source>
        <translation>Stylesheet öffnen</translation>
    </message>
    <message>
        <source>There was an error opening the file you specified.  You may not be allowed to view this file, or it may be in use by another program.</source>
        <translation>Beim Öffnen der angegebenen Datei ist ein Fehler aufgetreten.  Möglicherweise dürfen Sie diese Datei nicht lesen, oder sie wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>This file holds bytes that are not valid in its encoding.  TovelStyle keeps them as they are and writes them back unchanged.</source>
        <translation>Diese Datei enthält Bytes, die in ihrer Kodierung ungültig sind.  TovelStyle behält sie bei und schreibt sie unverändert zurück.</translation>
    </message>
    <message>
        <source>There was a problem saving the file.  You may be out of disk space, or you may not be allowed to save files to the location that you specified.</source>
        <translation>Beim Speichern der Datei ist ein Problem aufgetreten.  Möglicherweise ist der Speicherplatz erschöpft, oder Sie dürfen am angegebenen Ort keine Dateien speichern.</translation>
    </message>
    <message>
        <source>Cannot save file</source>
        <translation>Datei kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Save stylesheet</source>
        <translation>Stylesheet speichern</translation>
    </message>
    <message>
        <source>The file has been changed by another program. Overwrite it, or reload it (your changes are lost), or cancel?</source>
        <translation>Die Datei wurde von einem anderen Programm geändert. Überschreiben, neu laden (Ihre Änderungen gehen verloren) oder abbrechen?</translation>
    </message>
    <message>
        <source>The file has been changed by another program.  Do you want to reload it?  Your changes are lost if you do.</source>
        <translation>Die Datei wurde von einem anderen Programm geändert.  Möchten Sie sie neu laden?  Dabei gehen Ihre Änderungen verloren.</translation>
    </message>
    <message>
        <source>%1 - TovelStyle</source>
        <translation>%1 - TovelStyle</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Rename Style</source>
        <translation>Stil umbenennen</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Neuer Stil</translation>
    </message>
    <message>
        <source>Remove Style</source>
        <translation>Stil entfernen</translation>
    </message>
    <message>
        <source>Apply CSS</source>
        <translation>CSS übernehmen</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
</context>
<context>
    <name>EditorPanel</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text properties</source>
        <translation>Texteigenschaften</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Box and paragraph properties</source>
        <translation>Box- und Absatzeigenschaften</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Background properties</source>
        <translation>Hintergrundeigenschaften</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Size and layout properties</source>
        <translation>Größen- und Layouteigenschaften</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Div.</translation>
    </message>
    <message>
        <source>Miscellaneous properties</source>
        <translation>Verschiedene Eigenschaften</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Other properties</source>
        <translation>Andere Eigenschaften</translation>
    </message>
    <message>
        <source>More Info...</source>
        <translation>Mehr Info...</translation>
    </message>
    <message>
        <source>Align text: %1</source>
        <translation>Text ausrichten: %1</translation>
    </message>
    <message>
        <source>Check to set the text alignment of the style to the button chosen beside it.</source>
        <translation>Ankreuzen, um die Textausrichtung des Stils auf die daneben gewählte Schaltfläche zu setzen.</translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation>&amp;Ausrichtung:</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>&amp;Schrift:</translation>
    </message>
    <message>
        <source>The font to use.  Multiple fonts may be specified separated by commas.</source>
        <translation>Die zu verwendende Schrift.  Mehrere Schriften können durch Kommas getrennt angegeben werden.</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>The size of the font.  Numbers should be followed by units, such as pixels (px) or points (pt).</source>
        <translation>Die Größe der Schrift.  Auf Zahlen sollten Einheiten folgen, etwa Pixel (px) oder Punkt (pt).</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>&amp;Index:</translation>
    </message>
    <message>
        <source>Subscript or superscript text.</source>
        <translation>Tiefgestellter oder hochgestellter Text.</translation>
    </message>
    <message>
        <source>&amp;Indent:</source>
        <translation>&amp;Einzug:</translation>
    </message>
    <message>
        <source>&amp;Line:</source>
        <translation>&amp;Zeile:</translation>
    </message>
    <message>
        <source>The height of a line of text.  You can use percentages or absolute measurements.</source>
        <translation>Die Höhe einer Textzeile.  Sie können Prozentwerte oder absolute Maße verwenden.</translation>
    </message>
    <message>
        <source>Le&amp;tter:</source>
        <translation>B&amp;uchst.:</translation>
    </message>
    <message>
        <source>The amount of space between letters.</source>
        <translation>Der Abstand zwischen den Buchstaben.</translation>
    </message>
    <message>
        <source>&amp;Image:</source>
        <translation>B&amp;ild:</translation>
    </message>
    <message>
        <source>Background image for this element.</source>
        <translation>Hintergrundbild für dieses Element.</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Wiederh.:</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>Br&amp;eite:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Oben:</translation>
    </message>
    <message>
        <source>Hei&amp;ght:</source>
        <translation>H&amp;öhe:</translation>
    </message>
    <message>
        <source>&amp;Z-index:</source>
        <translation>&amp;Z-Index:</translation>
    </message>
    <message>
        <source>Fl&amp;oat:</source>
        <translation>&amp;Fließen:</translation>
    </message>
    <message>
        <source>S&amp;croll:</source>
        <translation>&amp;Rollen:</translation>
    </message>
    <message>
        <source>&amp;Cursor:</source>
        <translation>&amp;Zeiger:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Styles:</source>
        <translation>Stile:</translation>
    </message>
    <message>
        <source>&amp;Attach:</source>
        <translation>&amp;Fixiert:</translation>
    </message>
    <message>
        <source>&amp;Absolute positioning:</source>
        <translation>&amp;Absolute Positionierung:</translation>
    </message>
    <message>
        <source>&amp;Invisibility:</source>
        <translation>&amp;Unsichtbarkeit:</translation>
    </message>
    <message>
        <source>Hi&amp;dden:</source>
        <translation>&amp;Ausgeblendet:</translation>
    </message>
    <message>
        <source>Page breaks:</source>
        <translation>Umbrüche:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Abstände:</translation>
    </message>
    <message>
        <source>List properties:</source>
        <translation>Listeneigenschaften:</translation>
    </message>
    <message>
        <source>The attach button will cause the background to stay in place while scrolling, instead of scrolling along with the document.  This is typically used for watermarks.</source>
        <translation>Mit der Schaltfläche „Fixiert“ bleibt der Hintergrund beim Rollen stehen, statt mit dem Dokument mitzurollen.  Das wird typischerweise für Wasserzeichen verwendet.</translation>
    </message>
    <message>
        <source>Absolute positioning will cause the Left and Top attributes to be relative to the upper-left corner of the document, instead of where the element would normally be placed.</source>
        <translation>Bei absoluter Positionierung beziehen sich die Attribute „Links“ und „Oben“ auf die linke obere Ecke des Dokuments statt auf die Stelle, an der das Element normalerweise stünde.</translation>
    </message>
    <message>
        <source>Note:  Invisibility will leave a blank space in the document where the element would normally be displayed.  If this is not what you want, choose Hidden on the Miscellaneous Properies tab.</source>
        <translation>Hinweis:  Unsichtbarkeit lässt im Dokument eine leere Stelle, wo das Element normalerweise angezeigt würde.  Wenn Sie das nicht möchten, wählen Sie „Ausgeblendet“ auf der Seite „Verschiedene Eigenschaften“.</translation>
    </message>
    <message>
        <source>Note:  Hidden will not leave space in the document for the element.  If this is not what you want, choose Invisibility on the Position Properties tab.  Hidden is used in most situations, especially in collapsible lists.</source>
        <translation>Hinweis:  „Ausgeblendet“ lässt im Dokument keinen Platz für das Element.  Wenn Sie das nicht möchten, wählen Sie „Unsichtbarkeit“ auf der Seite „Größen- und Layouteigenschaften“.  „Ausgeblendet“ wird in den meisten Fällen verwendet, besonders in aufklappbaren Listen.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>New stylesheet</source>
        <translation>Neues Stylesheet</translation>
    </message>
    <message>
        <source>Open stylesheet or HTML file</source>
        <translation>Stylesheet oder HTML-Datei öffnen</translation>
    </message>
    <message>
        <source>Save stylesheet</source>
        <translation>Stylesheet speichern</translation>
    </message>
    <message>
        <source>Add style</source>
        <translation>Stil hinzufügen</translation>
    </message>
    <message>
        <source>Remove style</source>
        <translation>Stil entfernen</translation>
    </message>
    <message>
        <source>Preview style in browser</source>
        <translation>Stilvorschau im Browser</translation>
    </message>
    <message>
        <source>TovelStyle Help</source>
        <translation>TovelStyle-Hilfe</translation>
    </message>
    <message>
        <source>TovelStyle</source>
        <translation>TovelStyle</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Style list</source>
        <translation>Stilliste</translation>
    </message>
    <message>
        <source>Style preview area</source>
        <translation>Stilvorschau</translation>
    </message>
    <message>
        <source>Displays the CSS code for this style.</source>
        <translation>Zeigt den CSS-Code dieses Stils.</translation>
    </message>
    <message>
        <source>CSS code</source>
        <translation>CSS-Code</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New from clipboard</source>
        <translation>Neu aus Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>S&amp;til</translation>
    </message>
    <message>
        <source>&amp;New style</source>
        <translation>&amp;Neuer Stil</translation>
    </message>
    <message>
        <source>Rena&amp;me style</source>
        <translation>Stil &amp;umbenennen</translation>
    </message>
    <message>
        <source>&amp;Remove style</source>
        <translation>Stil &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Preview in browser</source>
        <translation>&amp;Vorschau im Browser</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About TovelStyle...</source>
        <translation>Ü&amp;ber TovelStyle...</translation>
    </message>
    <message>
        <source>This text is not one complete block.  Check that it begins with its heading, that every &quot;{&quot; has its &quot;}&quot;, and that nothing follows the last one.</source>
        <translation>Dieser Text ist kein vollständiger Block.  Prüfen Sie, dass er mit seiner Überschrift beginnt, dass jede „{“ ihre „}“ hat und dass nach der letzten nichts mehr folgt.</translation>
    </message>
    <message>
        <source>You must give this style a name.</source>
        <translation>Sie müssen diesem Stil einen Namen geben.</translation>
    </message>
    <message>
        <source>There is already a style in this stylesheet with this name.  You cannot have two styles with the same name.  Please choose a different name for this style.</source>
        <translation>In diesem Stylesheet gibt es bereits einen Stil mit diesem Namen.  Zwei Stile können nicht denselben Namen haben.  Bitte wählen Sie einen anderen Namen für diesen Stil.</translation>
    </message>
    <message>
        <source>You cannot give this name to a style.  (The selector you typed is invalid.)</source>
        <translation>Diesen Namen können Sie einem Stil nicht geben.  (Der eingegebene Selektor ist ungültig.)</translation>
    </message>
    <message>
        <source>Are you sure you wish to permanently remove this style from the stylesheet?</source>
        <translation>Möchten Sie diesen Stil wirklich endgültig aus dem Stylesheet entfernen?</translation>
    </message>
    <message>
        <source>The clipboard did not contain any CSS style information.</source>
        <translation>Die Zwischenablage enthielt keine CSS-Stilinformationen.</translation>
    </message>
    <message>
        <source>There was a problem displaying help.  Either the help file is missing, or no web browser is set up to open it.  The help file is %1</source>
        <translation>Beim Anzeigen der Hilfe ist ein Problem aufgetreten.  Entweder fehlt die Hilfedatei, oder es ist kein Webbrowser eingerichtet, der sie öffnen kann.  Die Hilfedatei ist %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Keep Original &amp;Formatting</source>
        <translation>Ursprüngliche F&amp;ormatierung beibehalten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>The text you are editing on the Other page is not complete: a brace or a comment is left open, or a brace closes too early.  Do you want to discard it?  Choose No to go back to it.</source>
        <translation>Der Text, den Sie auf der Seite „Andere“ bearbeiten, ist nicht vollständig: Eine Klammer oder ein Kommentar ist nicht geschlossen, oder eine Klammer schließt zu früh.  Möchten Sie ihn verwerfen?  Wählen Sie „Nein“, um zu ihm zurückzukehren.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo, then the step it takes</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PreviewPage</name>
    <message>
        <source>Inside %1</source>
        <translation>Innerhalb von %1</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>PropertyEditor</name>
    <message>
        <source>Check to enable this property.</source>
        <translation>Ankreuzen, um diese Eigenschaft zu aktivieren.</translation>
    </message>
</context>
<context>
    <name>RawCssPage</name>
    <message>
        <source>Lists all of the attributes associates with this style.  You may edit this if you wish.</source>
        <translation>Listet alle Attribute dieses Stils auf.  Sie können sie hier bearbeiten.</translation>
    </message>
    <message>
        <source>Style attributes</source>
        <translation>Stilattribute</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Updates the style based on the new CSS code.</source>
        <translation>Aktualisiert den Stil mit dem neuen CSS-Code.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancels manual changes to this style.</source>
        <translation>Verwirft die manuellen Änderungen an diesem Stil.</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>&amp;Fehlende Dateien entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>StyleSheetObject</name>
    <message>
        <source>TovelStyle removed comments from your stylesheet declaration.  If you save this file, these comments will be lost.</source>
        <translation>TovelStyle hat Kommentare aus Ihrer Stylesheet-Deklaration entfernt.  Wenn Sie diese Datei speichern, gehen diese Kommentare verloren.</translation>
    </message>
    <message>
        <source>TovelStyle</source>
        <translation>TovelStyle</translation>
    </message>
    <message>
        <source>This web page is not written properly.  If you modify this document and then save it under the same name, you will lose its contents.</source>
        <translation>Diese Webseite ist nicht korrekt aufgebaut.  Wenn Sie dieses Dokument ändern und unter demselben Namen speichern, geht ihr Inhalt verloren.</translation>
    </message>
</context>
<context>
    <name>SystemPrompts</name>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
</context>
<context>
    <name>WelcomePanel</name>
    <message>
        <source>Select or create a style to begin.</source>
        <translation>Stil wählen oder anlegen.</translation>
    </message>
    <message>
        <source>To edit a style, select one by clicking it on the list to the left, or create a new one by clicking the Style menu and then New Style.  For more information, press F1 or click the Help menu, then Help Contents.</source>
        <translation>Um einen Stil zu bearbeiten, klicken Sie ihn in der Liste links an, oder legen Sie über das Menü „Stil“ und dann „Neuer Stil“ einen neuen an.  Mehr Informationen erhalten Sie mit F1 oder über das Menü „Hilfe“ und dann „Hilfethemen“.</translation>
    </message>
</context>
</TS>
