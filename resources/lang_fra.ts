<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TString</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Instance Replay</source>
        <translation>Relecture instantanée</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Journal système</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>To Live</source>
        <translation>Vers le direct</translation>
    </message>
    <message>
        <source>De-Interlace</source>
        <translation>Désentrelacement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>SHUTDOWN</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>YYYY/MM/DD</source>
        <translation>YYYY/MM/DD</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/YYYY</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/YYYY</translation>
    </message>
    <message>
        <source>12 HR(AM/PM)</source>
        <translation>12 H(AM/PM)</translation>
    </message>
    <message>
        <source>24 HR</source>
        <translation>24 H</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Jour férié</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Event In</source>
        <translation>Entrée événement</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Alarm out</source>
        <translation>Sortie alarme</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Contrôleur</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>User Authority</source>
        <translation>Droits utilisateur</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Droits</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Journal système</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>VideoLoss</source>
        <translation>Perte vidéo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>HDD Overwrite</source>
        <translation>Écrasement HDD</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
    <message>
        <source>Not Format</source>
        <translation>Non formaté</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <translation>CD/DVD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>exe</source>
        <translation>exe</translation>
    </message>
    <message>
        <source>avi</source>
        <translation>avi</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Alpha Blending</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Information Bar</source>
        <translation>Barre d'infos</translation>
    </message>
    <message>
        <source>Continuously</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>IPS</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>C/E</source>
        <translation>C/E</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Supérieure</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>Appliquer à tous</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Covert</source>
        <translation>Masquée</translation>
    </message>
    <message>
        <source>Audio Out</source>
        <translation>Sortie audio</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>All On</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>Sensor In</source>
        <translation>Entrée capteur</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Remote Controller ID</source>
        <translation>ID télécommande</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>DNS IP</source>
        <translation>IP DNS</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Visualisation</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Nom de domaine</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Connected IP</source>
        <translation>IP connectée</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Daylight Saving Time</source>
        <translation>Heure d'été</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>Boot Message</source>
        <translation>Message de démarrage</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Signal type</source>
        <translation>Type de signal</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Holi</source>
        <translation>Férié</translation>
    </message>
    <message>
        <source>PreAlarm</source>
        <translation>Pré-alarme</translation>
    </message>
    <message>
        <source>All Storage Informations  :  S.M.A.R.T.(Error/Test) &amp; Temperature</source>
        <translation>Infos de tous les stockages  :  S.M.A.R.T.(Erreur/Test) &amp; température</translation>
    </message>
    <message>
        <source>Estimation</source>
        <translation>Estimation</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>No USB Device</source>
        <translation>Aucun périphérique USB</translation>
    </message>
    <message>
        <source>No HDD</source>
        <translation>Aucun HDD</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Pan Speed</source>
        <translation>Vitesse pan</translation>
    </message>
    <message>
        <source>Tilt Speed</source>
        <translation>Vitesse tilt</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>IRIS</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The password was not correctly confirmed</source>
        <translation>Le mot de passe n'a pas été confirmé correctement</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Démarrage système</translation>
    </message>
    <message>
        <source>System Shutdown</source>
        <translation>Arrêt système</translation>
    </message>
    <message>
        <source>System Upgrade</source>
        <translation>Mise à jour système</translation>
    </message>
    <message>
        <source>Abnormal Reset</source>
        <translation>Redémarrage anormal</translation>
    </message>
    <message>
        <source>Panic Recording Start</source>
        <translation>Début enregistrement panique</translation>
    </message>
    <message>
        <source>Panic Recording Stop</source>
        <translation>Fin enregistrement panique</translation>
    </message>
    <message>
        <source>Log-In</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Log-Out</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Auto-Out</source>
        <translation>Déconnexion auto</translation>
    </message>
    <message>
        <source>Setup Start</source>
        <translation>Début réglages</translation>
    </message>
    <message>
        <source>Setup Stop</source>
        <translation>Fin réglages</translation>
    </message>
    <message>
        <source>Search Start</source>
        <translation>Début recherche</translation>
    </message>
    <message>
        <source>Search Stop</source>
        <translation>Fin recherche</translation>
    </message>
    <message>
        <source>Backup Start</source>
        <translation>Début sauvegarde</translation>
    </message>
    <message>
        <source>Backup Stop</source>
        <translation>Fin sauvegarde</translation>
    </message>
    <message>
        <source>PTZ Start</source>
        <translation>Début PTZ</translation>
    </message>
    <message>
        <source>PTZ Stop</source>
        <translation>Fin PTZ</translation>
    </message>
    <message>
        <source>Network Connect</source>
        <translation>Connexion réseau</translation>
    </message>
    <message>
        <source>Network Upgrade</source>
        <translation>Mise à jour réseau</translation>
    </message>
    <message>
        <source>Email Send</source>
        <translation>Envoi e-mail</translation>
    </message>
    <message>
        <source>Network Cable Connected</source>
        <translation>Câble réseau connecté</translation>
    </message>
    <message>
        <source>Network Cable Disconnected</source>
        <translation>Câble réseau déconnecté</translation>
    </message>
    <message>
        <source>NTP Time Change</source>
        <translation>Changement d'heure NTP</translation>
    </message>
    <message>
        <source>S.M.A.R.T Error</source>
        <translation>Erreur S.M.A.R.T</translation>
    </message>
    <message>
        <source>HDD Overheating</source>
        <translation>Surchauffe HDD</translation>
    </message>
    <message>
        <source>Same File Exist</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Same Id Exist</source>
        <translation>L'ID existe déjà</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Are You Sure</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>No Space (More Than 50MB)</source>
        <translation>Espace insuffisant (plus de 50 Mo)</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>Heure modifiée</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Stop By User</source>
        <translation>Arrêté par l'utilisateur</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Mise à jour en cours</translation>
    </message>
    <message>
        <source>Maximum FPS is</source>
        <translation>IPS maximum :</translation>
    </message>
    <message>
        <source>Copy Files</source>
        <translation>Copie des fichiers</translation>
    </message>
    <message>
        <source>Checking Checksum</source>
        <translation>Vérification de la somme</translation>
    </message>
    <message>
        <source>Checksum Mismatch</source>
        <translation>Somme de contrôle erronée</translation>
    </message>
    <message>
        <source>Checksum Ok</source>
        <translation>Somme de contrôle OK</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>Out Of Range</source>
        <translation>Hors limites</translation>
    </message>
    <message>
        <source>Overheating</source>
        <translation>Surchauffe</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Données invalides</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Version actuelle</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>Sequence dwell time</source>
        <translation>Durée de séquence</translation>
    </message>
    <message>
        <source>Type old password</source>
        <translation>Ancien mot de passe</translation>
    </message>
    <message>
        <source>Type new password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Preset dwell time</source>
        <translation>Durée de preset</translation>
    </message>
    <message>
        <source>Type password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Type name</source>
        <translation>Saisir le nom</translation>
    </message>
    <message>
        <source>Type DVR name</source>
        <translation>Saisir le nom du DVR</translation>
    </message>
    <message>
        <source>Type IP</source>
        <translation>Saisir l'IP</translation>
    </message>
    <message>
        <source>Type Subnet mask</source>
        <translation>Saisir le masque</translation>
    </message>
    <message>
        <source>Type Gateway</source>
        <translation>Saisir la passerelle</translation>
    </message>
    <message>
        <source>Type DNS IP</source>
        <translation>Saisir l'IP DNS</translation>
    </message>
    <message>
        <source>Type ID</source>
        <translation>Saisir l'ID</translation>
    </message>
    <message>
        <source>Type Domain</source>
        <translation>Saisir le domaine</translation>
    </message>
    <message>
        <source>Type Server</source>
        <translation>Saisir le serveur</translation>
    </message>
    <message>
        <source>Type Receiptor</source>
        <translation>Saisir le destinataire</translation>
    </message>
    <message>
        <source>Type Sender</source>
        <translation>Saisir l'expéditeur</translation>
    </message>
    <message>
        <source>Type Port</source>
        <translation>Saisir le port</translation>
    </message>
    <message>
        <source>Type Account</source>
        <translation>Saisir le compte</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Format d'heure</translation>
    </message>
    <message>
        <source>Remote Setup</source>
        <translation>Réglage à distance</translation>
    </message>
    <message>
        <source>DVR Busy!!</source>
        <translation>DVR occupé !!</translation>
    </message>
    <message>
        <source>Failed!! Invalid Setting!!</source>
        <translation>Échec !! Réglage invalide !!</translation>
    </message>
    <message>
        <source>Export System Log File</source>
        <translation>Exporter le journal système</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Import Configuration File</source>
        <translation>Importer un fichier de configuration</translation>
    </message>
    <message>
        <source>Failded!! Invalid Configuration File!!</source>
        <translation>Échec !! Fichier de configuration invalide !!</translation>
    </message>
    <message>
        <source>Configuration Files (*.conf)</source>
        <translation>Fichiers de configuration (*.conf)</translation>
    </message>
    <message>
        <source>Export Configuration File</source>
        <translation>Exporter le fichier de configuration</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Ouvrir un fichier firmware</translation>
    </message>
    <message>
        <source>Firmware Files (*.fwr)</source>
        <translation>Fichiers firmware (*.fwr)</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>HDD Check</source>
        <translation>Vérification HDD</translation>
    </message>
    <message>
        <source>LogIn failed</source>
        <translation>Échec de connexion</translation>
    </message>
    <message>
        <source>USB Detected</source>
        <translation>USB détecté</translation>
    </message>
    <message>
        <source>USB Mount</source>
        <translation>USB monté</translation>
    </message>
    <message>
        <source>Configuration Import</source>
        <translation>Import de configuration</translation>
    </message>
    <message>
        <source>Default Configuration</source>
        <translation>Configuration par défaut</translation>
    </message>
    <message>
        <source>Mount failed</source>
        <translation>Échec du montage</translation>
    </message>
    <message>
        <source>You do not have permission</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Search Option</source>
        <translation>Option de recherche</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>Mode par défaut</translation>
    </message>
    <message>
        <source>Default Event</source>
        <translation>Événement par défaut</translation>
    </message>
    <message>
        <source>Default Channel</source>
        <translation>Canal par défaut</translation>
    </message>
    <message>
        <source>Default Interval</source>
        <translation>Intervalle par défaut</translation>
    </message>
    <message>
        <source>Search failed</source>
        <translation>Échec de la recherche</translation>
    </message>
    <message>
        <source>DVR Name</source>
        <translation>Nom du DVR</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Firmware File import</source>
        <translation>Import du firmware</translation>
    </message>
    <message>
        <source>Configuration File import</source>
        <translation>Import de configuration</translation>
    </message>
    <message>
        <source>Configuration File export</source>
        <translation>Export de configuration</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>Type DDNS</translation>
    </message>
    <message>
        <source>DDNS Password</source>
        <translation>Mot de passe DDNS</translation>
    </message>
    <message>
        <source>DDNS Test</source>
        <translation>Test DDNS</translation>
    </message>
    <message>
        <source>UPNP Test</source>
        <translation>Test UPNP</translation>
    </message>
    <message>
        <source>VGA Resolution</source>
        <translation>Résolution VGA</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>Serveur NTP</translation>
    </message>
    <message>
        <source>NTP Check</source>
        <translation>Vérification NTP</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>Serveur SMTP</translation>
    </message>
    <message>
        <source>E-mail On</source>
        <translation>E-mail activé</translation>
    </message>
    <message>
        <source>E-mail Test</source>
        <translation>Test e-mail</translation>
    </message>
    <message>
        <source>Event Set</source>
        <translation>Réglage événement</translation>
    </message>
    <message>
        <source>Rec Type</source>
        <translation>Type d'enreg.</translation>
    </message>
    <message>
        <source>Audio Rec</source>
        <translation>Enreg. audio</translation>
    </message>
    <message>
        <source>Continuous Recording</source>
        <translation>Enregistrement continu</translation>
    </message>
    <message>
        <source>Event Recording</source>
        <translation>Enregistrement sur événement</translation>
    </message>
    <message>
        <source>Schedule On</source>
        <translation>Planning activé</translation>
    </message>
    <message>
        <source>Holiday On</source>
        <translation>Jours fériés activés</translation>
    </message>
    <message>
        <source>S.M.A.R.T. On</source>
        <translation>S.M.A.R.T. activé</translation>
    </message>
    <message>
        <source>Check Day</source>
        <translation>Jour de vérification</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Heure de vérification</translation>
    </message>
    <message>
        <source>Watch User</source>
        <translation>Utilisateur visualisation</translation>
    </message>
    <message>
        <source>Search User</source>
        <translation>Utilisateur recherche</translation>
    </message>
    <message>
        <source>Setup User</source>
        <translation>Utilisateur réglages</translation>
    </message>
    <message>
        <source>Auto Deletion</source>
        <translation>Suppression auto</translation>
    </message>
    <message>
        <source>SystemLog File export</source>
        <translation>Export du journal système</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Réglages caméra</translation>
    </message>
    <message>
        <source>NTP Sync</source>
        <translation>Synchro NTP</translation>
    </message>
    <message>
        <source>SystemLog export</source>
        <translation>Export du journal</translation>
    </message>
    <message>
        <source>Configuration export</source>
        <translation>Export de configuration</translation>
    </message>
    <message>
        <source>DB Rebuild</source>
        <translation>Reconstruire la BD</translation>
    </message>
    <message>
        <source>DB Check</source>
        <translation>Vérifier la BD</translation>
    </message>
    <message>
        <source>You may now safely unplug the power</source>
        <translation>Vous pouvez maintenant débrancher l'alimentation</translation>
    </message>
    <message>
        <source>to turn the unit off</source>
        <translation>pour éteindre l'appareil</translation>
    </message>
    <message>
        <source>Be in use device, do not backup</source>
        <translation>Périphérique occupé, sauvegarde impossible</translation>
    </message>
    <message>
        <source>Private Zone</source>
        <translation>Zone privée</translation>
    </message>
    <message>
        <source>PIP Show</source>
        <translation>Afficher PIP</translation>
    </message>
    <message>
        <source>Make ISO Image</source>
        <translation>Créer une image ISO</translation>
    </message>
    <message>
        <source>Make ISO Image Failed</source>
        <translation>Échec de création de l'image ISO</translation>
    </message>
    <message>
        <source>Burning</source>
        <translation>Gravure</translation>
    </message>
    <message>
        <source>Burning Success</source>
        <translation>Gravure réussie</translation>
    </message>
    <message>
        <source>Burning Failed</source>
        <translation>Échec de la gravure</translation>
    </message>
    <message>
        <source>Fixating</source>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Receiptor</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Did not have enough HDD space</source>
        <translation>Espace HDD insuffisant</translation>
    </message>
    <message>
        <source>Port Forwarding</source>
        <translation>Redirection de port</translation>
    </message>
    <message>
        <source>To use this function must be formatted, continue</source>
        <translation>Cette fonction nécessite un formatage, continuer ?</translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation>Type de capteur</translation>
    </message>
    <message>
        <source>Auto hide</source>
        <translation>Masquer auto</translation>
    </message>
    <message>
        <source>Show always</source>
        <translation>Toujours afficher</translation>
    </message>
    <message>
        <source>Hide always</source>
        <translation>Toujours masquer</translation>
    </message>
    <message>
        <source>Time is overlapped</source>
        <translation>Les horaires se chevauchent</translation>
    </message>
    <message>
        <source>The latest data load, continue</source>
        <translation>Les données récentes vont être chargées, continuer ?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Commutation</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Quad</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>Full Screen 4:3 Ratio</source>
        <translation>Plein écran 4:3</translation>
    </message>
    <message>
        <source>uPNP Test</source>
        <translation>Test uPNP</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>eSATA1</source>
        <translation>eSATA1</translation>
    </message>
    <message>
        <source>eSATA2</source>
        <translation>eSATA2</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>All Frames</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Start Word</source>
        <translation>Mot de début</translation>
    </message>
    <message>
        <source>End Word</source>
        <translation>Mot de fin</translation>
    </message>
    <message>
        <source>Ignore Word</source>
        <translation>Mot ignoré</translation>
    </message>
    <message>
        <source>Number of add line</source>
        <translation>Lignes ajoutées</translation>
    </message>
    <message>
        <source>Text Overlaying Duration</source>
        <translation>Durée d'affichage du texte</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Position du texte</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Haut droite</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Bas droite</translation>
    </message>
    <message>
        <source>Spot Popup</source>
        <translation>Popup spot</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Entrée audio</translation>
    </message>
    <message>
        <source>Show Pos</source>
        <translation>Afficher POS</translation>
    </message>
    <message>
        <source>Estimated Recording Days</source>
        <translation>Jours d'enregistrement estimés</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Oldest Date</source>
        <translation>Date la plus ancienne</translation>
    </message>
    <message>
        <source>Display Hdd Usage</source>
        <translation>Afficher l'usage HDD</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>VARDEK</source>
        <translation>VARDEK</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Journal d'événements</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Inactivity Sec</source>
        <translation>Inactivité (s)</translation>
    </message>
    <message>
        <source>Data Packing Time</source>
        <translation>Durée de paquet</translation>
    </message>
    <message>
        <source>Data Packing Size</source>
        <translation>Taille de paquet</translation>
    </message>
    <message>
        <source>Key Buzzer</source>
        <translation>Bip des touches</translation>
    </message>
</context>
</TS>
