<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutForm</name>
    <message>
        <source>Click here to visit the Fernbrook Software website.</source>
        <translation>Cliquez ici pour visiter le site web de Fernbrook Software.</translation>
    </message>
    <message>
        <source>About TovelStyle</source>
        <translation>À propos de TovelStyle</translation>
    </message>
    <message>
        <source>TovelStyle is freeware: you may use and share it at no charge.
Copyright © Fernbrook Software. All rights reserved.</source>
        <translation>TovelStyle est gratuit : utilisez-le et partagez-le librement.
Copyright © Fernbrook Software. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Marge :</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Retrait :</translation>
    </message>
    <message>
        <source>Uniform border:</source>
        <translation>Bordure uniforme :</translation>
    </message>
    <message>
        <source>All four sides</source>
        <translation>Les quatre côtés</translation>
    </message>
    <message>
        <source>Top border:</source>
        <translation>Bordure haute :</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Left border:</source>
        <translation>Bordure gauche :</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right border:</source>
        <translation>Bordure droite :</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom border:</source>
        <translation>Bordure basse :</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Border side</source>
        <translation>Côté de la bordure</translation>
    </message>
    <message>
        <source>Click the border that you wish to modify, or click inside the box to set all four borders for the style.</source>
        <translation>Cliquez sur la bordure à modifier, ou à l’intérieur du cadre pour définir les quatre bordures du style.</translation>
    </message>
</context>
<context>
    <name>CSSColor</name>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>%1 swatch</source>
        <translation>Nuancier %1</translation>
    </message>
</context>
<context>
    <name>CSSPosition</name>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
</context>
<context>
    <name>CSSText</name>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
</context>
<context>
    <name>ColorArea</name>
    <message>
        <source>Custom color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Click a color to make it the custom color, or drag it onto a color box.</source>
        <translation>Cliquez sur une couleur pour en faire la couleur personnalisée, ou faites-la glisser sur une case de couleur.</translation>
    </message>
    <message>
        <source>Spare colors</source>
        <translation>Couleurs de réserve</translation>
    </message>
    <message>
        <source>Drop a color here to keep it.  Click one to make it the custom color.</source>
        <translation>Déposez ici une couleur pour la garder.  Cliquez sur l’une d’elles pour en faire la couleur personnalisée.</translation>
    </message>
    <message>
        <source>Drag it onto a color box, or drop a color here to make it the custom color.</source>
        <translation>Faites-la glisser sur une case de couleur, ou déposez ici une couleur pour en faire la couleur personnalisée.</translation>
    </message>
    <message>
        <source>Custom color text</source>
        <translation>Texte de la couleur personnalisée</translation>
    </message>
    <message>
        <source>Six hexadecimal digits, with or without #, set the custom color.</source>
        <translation>Six chiffres hexadécimaux, avec ou sans #, définissent la couleur personnalisée.</translation>
    </message>
    <message>
        <source>Run TovelPalette, if installed on your computer.</source>
        <translation>Lancer TovelPalette, s’il est installé sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Run TovelPalette</source>
        <translation>Lancer TovelPalette</translation>
    </message>
    <message>
        <source>Starts TovelPalette with the custom color.  Without it, opens the color dialog.</source>
        <translation>Lance TovelPalette avec la couleur personnalisée.  Sans TovelPalette, ouvre la boîte de dialogue des couleurs.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>TovelStyle, an editor for CSS stylesheets.</source>
        <translation>TovelStyle, un éditeur de feuilles de style CSS.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>The stylesheet or web page to open; the words after the options are one path.  Put -- before a name that begins with a dash.</source>
        <translation>La feuille de style ou la page web à ouvrir ; les mots après les options forment un seul chemin.  Mettez -- devant un nom qui commence par un tiret.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Essayez « %1 --help » pour plus d’informations.</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>All stylesheet files|*.css;*.html;*.htm;*.ht?|All files (*.*)|*.*</source>
        <translation>Tous les fichiers de style|*.css;*.html;*.htm;*.ht?|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>All stylesheet files|*.css;*.html;*.htm;*.ht?|Cascading Style Sheets (*.css)|*.css|Web pages (*.html, *.htm)|*.html;*.htm;*.ht?|All files (*.*)|*.*</source>
        <translation>Tous les fichiers de style|*.css;*.html;*.htm;*.ht?|Feuilles de style en cascade (*.css)|*.css|Pages web (*.html, *.htm)|*.html;*.htm;*.ht?|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>Fichiers %1</translation>
    </message>
    <message>
        <source>This document has been modified.  Would you like to save it before closing it?</source>
        <translation>Ce document a été modifié.  Voulez-vous l’enregistrer avant de le fermer ?</translation>
    </message>
    <message>
        <source>TovelStyle</source>
        <translation>TovelStyle</translation>
    </message>
    <message>
        <source>Open stylesheet</source>
        <translation>Ouvrir une feuille de style</translation>
    </message>
    <message>
        <source>There was an error opening the file you specified.  You may not be allowed to view this file, or it may be in use by another program.</source>
        <translation>Une erreur s’est produite à l’ouverture du fichier indiqué.  Vous n’avez peut-être pas le droit de lire ce fichier, ou il est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>This file holds bytes that are not valid in its encoding.  TovelStyle keeps them as they are and writes them back unchanged.</source>
        <translation>Ce fichier contient des octets non valides dans son encodage.  TovelStyle les garde tels quels et les réécrit sans changement.</translation>
    </message>
    <message>
        <source>There was a problem saving the file.  You may be out of disk space, or you may not be allowed to save files to the location that you specified.</source>
        <translation>Un problème est survenu lors de l’enregistrement du fichier.  Le disque est peut-être plein, ou vous n’avez pas le droit d’enregistrer des fichiers à l’emplacement indiqué.</translation>
    </message>
    <message>
        <source>Cannot save file</source>
        <translation>Impossible d’enregistrer le fichier</translation>
    </message>
    <message>
        <source>Save stylesheet</source>
        <translation>Enregistrer la feuille de style</translation>
    </message>
    <message>
        <source>The file has been changed by another program. Overwrite it, or reload it (your changes are lost), or cancel?</source>
        <translation>Le fichier a été modifié par un autre programme. L’écraser, le recharger (vos modifications sont perdues) ou annuler ?</translation>
    </message>
    <message>
        <source>The file has been changed by another program.  Do you want to reload it?  Your changes are lost if you do.</source>
        <translation>Le fichier a été modifié par un autre programme.  Voulez-vous le recharger ?  Vos modifications seront alors perdues.</translation>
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
        <translation>Renommer le style</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nouveau style</translation>
    </message>
    <message>
        <source>Remove Style</source>
        <translation>Supprimer le style</translation>
    </message>
    <message>
        <source>Apply CSS</source>
        <translation>Appliquer le CSS</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifier %1</translation>
    </message>
</context>
<context>
    <name>EditorPanel</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text properties</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Boîte</translation>
    </message>
    <message>
        <source>Box and paragraph properties</source>
        <translation>Propriétés de boîte et de paragraphe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Background properties</source>
        <translation>Propriétés de l’arrière-plan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Size and layout properties</source>
        <translation>Propriétés de taille et de mise en page</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Miscellaneous properties</source>
        <translation>Propriétés diverses</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Other properties</source>
        <translation>Autres propriétés</translation>
    </message>
    <message>
        <source>More Info...</source>
        <translation>Plus d’info...</translation>
    </message>
    <message>
        <source>Align text: %1</source>
        <translation>Aligner le texte : %1</translation>
    </message>
    <message>
        <source>Check to set the text alignment of the style to the button chosen beside it.</source>
        <translation>Cocher pour donner au style l’alignement du texte choisi par le bouton à côté.</translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation>Ali&amp;gnement :</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>The font to use.  Multiple fonts may be specified separated by commas.</source>
        <translation>La police à utiliser.  Plusieurs polices peuvent être indiquées, séparées par des virgules.</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>The size of the font.  Numbers should be followed by units, such as pixels (px) or points (pt).</source>
        <translation>La taille de la police.  Les nombres doivent être suivis d’une unité, comme les pixels (px) ou les points (pt).</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>&amp;Indice :</translation>
    </message>
    <message>
        <source>Subscript or superscript text.</source>
        <translation>Texte en indice ou en exposant.</translation>
    </message>
    <message>
        <source>&amp;Indent:</source>
        <translation>&amp;Retrait :</translation>
    </message>
    <message>
        <source>&amp;Line:</source>
        <translation>&amp;Ligne :</translation>
    </message>
    <message>
        <source>The height of a line of text.  You can use percentages or absolute measurements.</source>
        <translation>La hauteur d’une ligne de texte.  Vous pouvez utiliser des pourcentages ou des mesures absolues.</translation>
    </message>
    <message>
        <source>Le&amp;tter:</source>
        <translation>L&amp;ettre :</translation>
    </message>
    <message>
        <source>The amount of space between letters.</source>
        <translation>L’espace entre les lettres.</translation>
    </message>
    <message>
        <source>&amp;Image:</source>
        <translation>&amp;Image :</translation>
    </message>
    <message>
        <source>Background image for this element.</source>
        <translation>Image d’arrière-plan de cet élément.</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Répéter :</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Position :</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Gauche :</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Haut :</translation>
    </message>
    <message>
        <source>Hei&amp;ght:</source>
        <translation>Hau&amp;teur :</translation>
    </message>
    <message>
        <source>&amp;Z-index:</source>
        <translation>&amp;Z-index :</translation>
    </message>
    <message>
        <source>Fl&amp;oat:</source>
        <translation>Fl&amp;ottant :</translation>
    </message>
    <message>
        <source>S&amp;croll:</source>
        <translation>Défil&amp;er :</translation>
    </message>
    <message>
        <source>&amp;Cursor:</source>
        <translation>&amp;Curseur :</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Styles:</source>
        <translation>Styles :</translation>
    </message>
    <message>
        <source>&amp;Attach:</source>
        <translation>Fi&amp;xe :</translation>
    </message>
    <message>
        <source>&amp;Absolute positioning:</source>
        <translation>&amp;Position absolue :</translation>
    </message>
    <message>
        <source>&amp;Invisibility:</source>
        <translation>&amp;Invisibilité :</translation>
    </message>
    <message>
        <source>Hi&amp;dden:</source>
        <translation>&amp;Masqué :</translation>
    </message>
    <message>
        <source>Page breaks:</source>
        <translation>Sauts :</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espacement :</translation>
    </message>
    <message>
        <source>List properties:</source>
        <translation>Propriétés de liste :</translation>
    </message>
    <message>
        <source>The attach button will cause the background to stay in place while scrolling, instead of scrolling along with the document.  This is typically used for watermarks.</source>
        <translation>Le bouton « Fixe » maintient l’arrière-plan en place pendant le défilement, au lieu de le faire défiler avec le document.  On l’utilise en général pour les filigranes.</translation>
    </message>
    <message>
        <source>Absolute positioning will cause the Left and Top attributes to be relative to the upper-left corner of the document, instead of where the element would normally be placed.</source>
        <translation>Avec le positionnement absolu, les attributs « Gauche » et « Haut » se rapportent au coin supérieur gauche du document, et non à l’endroit où l’élément serait normalement placé.</translation>
    </message>
    <message>
        <source>Note:  Invisibility will leave a blank space in the document where the element would normally be displayed.  If this is not what you want, choose Hidden on the Miscellaneous Properies tab.</source>
        <translation>Remarque :  l’invisibilité laisse un espace vide dans le document là où l’élément serait normalement affiché.  Si ce n’est pas ce que vous voulez, choisissez « Masqué » dans l’onglet « Propriétés diverses ».</translation>
    </message>
    <message>
        <source>Note:  Hidden will not leave space in the document for the element.  If this is not what you want, choose Invisibility on the Position Properties tab.  Hidden is used in most situations, especially in collapsible lists.</source>
        <translation>Remarque :  « Masqué » ne laisse aucun espace pour l’élément dans le document.  Si ce n’est pas ce que vous voulez, choisissez « Invisibilité » dans l’onglet « Propriétés de taille et de mise en page ».  « Masqué » convient à la plupart des cas, en particulier aux listes repliables.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>New stylesheet</source>
        <translation>Nouvelle feuille de style</translation>
    </message>
    <message>
        <source>Open stylesheet or HTML file</source>
        <translation>Ouvrir une feuille de style ou un fichier HTML</translation>
    </message>
    <message>
        <source>Save stylesheet</source>
        <translation>Enregistrer la feuille de style</translation>
    </message>
    <message>
        <source>Add style</source>
        <translation>Ajouter un style</translation>
    </message>
    <message>
        <source>Remove style</source>
        <translation>Supprimer le style</translation>
    </message>
    <message>
        <source>Preview style in browser</source>
        <translation>Aperçu du style dans le navigateur</translation>
    </message>
    <message>
        <source>TovelStyle Help</source>
        <translation>Aide de TovelStyle</translation>
    </message>
    <message>
        <source>TovelStyle</source>
        <translation>TovelStyle</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Style list</source>
        <translation>Liste des styles</translation>
    </message>
    <message>
        <source>Style preview area</source>
        <translation>Zone d’aperçu du style</translation>
    </message>
    <message>
        <source>Displays the CSS code for this style.</source>
        <translation>Affiche le code CSS de ce style.</translation>
    </message>
    <message>
        <source>CSS code</source>
        <translation>Code CSS</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>New from clipboard</source>
        <translation>Nouveau depuis le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Style</translation>
    </message>
    <message>
        <source>&amp;New style</source>
        <translation>&amp;Nouveau style</translation>
    </message>
    <message>
        <source>Rena&amp;me style</source>
        <translation>Re&amp;nommer le style</translation>
    </message>
    <message>
        <source>&amp;Remove style</source>
        <translation>&amp;Supprimer le style</translation>
    </message>
    <message>
        <source>&amp;Preview in browser</source>
        <translation>&amp;Aperçu dans le navigateur</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d’aide</translation>
    </message>
    <message>
        <source>&amp;About TovelStyle...</source>
        <translation>À &amp;propos de TovelStyle...</translation>
    </message>
    <message>
        <source>This text is not one complete block.  Check that it begins with its heading, that every &quot;{&quot; has its &quot;}&quot;, and that nothing follows the last one.</source>
        <translation>Ce texte n’est pas un bloc complet.  Vérifiez qu’il commence par son en-tête, que chaque « { » a sa « } » et que rien ne suit la dernière.</translation>
    </message>
    <message>
        <source>You must give this style a name.</source>
        <translation>Vous devez donner un nom à ce style.</translation>
    </message>
    <message>
        <source>There is already a style in this stylesheet with this name.  You cannot have two styles with the same name.  Please choose a different name for this style.</source>
        <translation>Cette feuille de style contient déjà un style de ce nom.  Deux styles ne peuvent pas avoir le même nom.  Veuillez choisir un autre nom pour ce style.</translation>
    </message>
    <message>
        <source>You cannot give this name to a style.  (The selector you typed is invalid.)</source>
        <translation>Vous ne pouvez pas donner ce nom à un style.  (Le sélecteur saisi n’est pas valide.)</translation>
    </message>
    <message>
        <source>Are you sure you wish to permanently remove this style from the stylesheet?</source>
        <translation>Voulez-vous vraiment supprimer définitivement ce style de la feuille de style ?</translation>
    </message>
    <message>
        <source>The clipboard did not contain any CSS style information.</source>
        <translation>Le presse-papiers ne contenait aucune information de style CSS.</translation>
    </message>
    <message>
        <source>There was a problem displaying help.  Either the help file is missing, or no web browser is set up to open it.  The help file is %1</source>
        <translation>Un problème est survenu lors de l’affichage de l’aide.  Soit le fichier d’aide est absent, soit aucun navigateur web n’est configuré pour l’ouvrir.  Le fichier d’aide est %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Keep Original &amp;Formatting</source>
        <translation>Conserver la &amp;mise en forme d’origine</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>The text you are editing on the Other page is not complete: a brace or a comment is left open, or a brace closes too early.  Do you want to discard it?  Choose No to go back to it.</source>
        <translation>Le texte que vous modifiez sur la page « Autre » n’est pas complet : une accolade ou un commentaire n’est pas fermé, ou une accolade ferme trop tôt.  Voulez-vous l’abandonner ?  Choisissez Non pour y revenir.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo, then the step it takes</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>PreviewPage</name>
    <message>
        <source>Inside %1</source>
        <translation>Dans %1</translation>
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
        <translation>Cochez pour activer cette propriété.</translation>
    </message>
</context>
<context>
    <name>RawCssPage</name>
    <message>
        <source>Lists all of the attributes associates with this style.  You may edit this if you wish.</source>
        <translation>Liste tous les attributs de ce style.  Vous pouvez les modifier si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Style attributes</source>
        <translation>Attributs du style</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>Updates the style based on the new CSS code.</source>
        <translation>Met à jour le style d’après le nouveau code CSS.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Cancels manual changes to this style.</source>
        <translation>Annule les modifications manuelles de ce style.</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Fichiers récents</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>Retirer les fichiers &amp;manquants</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
</context>
<context>
    <name>StyleSheetObject</name>
    <message>
        <source>TovelStyle removed comments from your stylesheet declaration.  If you save this file, these comments will be lost.</source>
        <translation>TovelStyle a retiré des commentaires de votre feuille de style.  Si vous enregistrez ce fichier, ces commentaires seront perdus.</translation>
    </message>
    <message>
        <source>TovelStyle</source>
        <translation>TovelStyle</translation>
    </message>
    <message>
        <source>This web page is not written properly.  If you modify this document and then save it under the same name, you will lose its contents.</source>
        <translation>Cette page web n’est pas correctement écrite.  Si vous modifiez ce document puis l’enregistrez sous le même nom, vous perdrez son contenu.</translation>
    </message>
</context>
<context>
    <name>SystemPrompts</name>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
</context>
<context>
    <name>WelcomePanel</name>
    <message>
        <source>Select or create a style to begin.</source>
        <translation>Choisissez ou créez un style.</translation>
    </message>
    <message>
        <source>To edit a style, select one by clicking it on the list to the left, or create a new one by clicking the Style menu and then New Style.  For more information, press F1 or click the Help menu, then Help Contents.</source>
        <translation>Pour modifier un style, cliquez dessus dans la liste de gauche, ou créez-en un avec le menu Style puis Nouveau style.  Pour en savoir plus, appuyez sur F1 ou choisissez le menu Aide, puis Rubriques d’aide.</translation>
    </message>
</context>
</TS>
