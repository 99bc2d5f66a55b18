<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>TString</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Kikapcsolás</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Beállítás</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Osztott kép</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Instance Replay</source>
        <translation>Azonnali visszajátszás</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Körbejárás</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zárolás</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Rendszernapló</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>To Live</source>
        <translation>Élőkép</translation>
    </message>
    <message>
        <source>De-Interlace</source>
        <translation>Sorösszefésülés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>MÉGSE</translation>
    </message>
    <message>
        <source>SHUTDOWN</source>
        <translation>KIKAPCSOLÁS</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Esemény</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Ugrás</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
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
        <translation>12 órás (DE/DU)</translation>
    </message>
    <message>
        <source>24 HR</source>
        <translation>24 órás</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Óra</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Hét</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>mp</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Perc</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Vasárnap</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Hétfő</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Kedd</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Szerda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Csütörtök</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Péntek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Szombat</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Ünnepnap</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Hibák</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Hangjelző</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Felugró kép</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relé</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Nincs adat</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Ütemezés</translation>
    </message>
    <message>
        <source>Event In</source>
        <translation>Eseménybemenet</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Mozgásérzékelés</translation>
    </message>
    <message>
        <source>Alarm out</source>
        <translation>Riasztási kimenet</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Vezérlő</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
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
        <translation>Állapot</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dátum/Idő</translation>
    </message>
    <message>
        <source>User Authority</source>
        <translation>Felhasználói jogok</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Jogosultság</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Tárolás</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Rendszernapló</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapérték</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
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
        <translation>Érzékelő</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mozgás</translation>
    </message>
    <message>
        <source>VideoLoss</source>
        <translation>Videojel-vesztés</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Összesen</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>HDD Overwrite</source>
        <translation>HDD felülírás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formázás</translation>
    </message>
    <message>
        <source>Not Format</source>
        <translation>Nincs formázva</translation>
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
        <translation>Próbálja újra</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Alpha Blending</source>
        <translation>Átlátszóság</translation>
    </message>
    <message>
        <source>Information Bar</source>
        <translation>Információs sáv</translation>
    </message>
    <message>
        <source>Continuously</source>
        <translation>Folyamatosan</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Minőség</translation>
    </message>
    <message>
        <source>C/E</source>
        <translation>F/E</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Kiváló</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>Mindre alkalmaz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Letiltás</translation>
    </message>
    <message>
        <source>Covert</source>
        <translation>Rejtett</translation>
    </message>
    <message>
        <source>Audio Out</source>
        <translation>Hangkimenet</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Érzékenység</translation>
    </message>
    <message>
        <source>All On</source>
        <translation>Mind be</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>Mind ki</translation>
    </message>
    <message>
        <source>Sensor In</source>
        <translation>Érzékelőbemenet</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Időtartam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Meghajtó</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Átviteli sebesség</translation>
    </message>
    <message>
        <source>Remote Controller ID</source>
        <translation>Távirányító ID</translation>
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
        <translation>Alhálózati maszk</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Átjáró</translation>
    </message>
    <message>
        <source>DNS IP</source>
        <translation>DNS IP</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Megtekintés</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Tartománynév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Connected IP</source>
        <translation>Csatlakozott IP</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Címzett</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Feladó</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Hitelesítés</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Beállít</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Időzóna</translation>
    </message>
    <message>
        <source>Daylight Saving Time</source>
        <translation>Nyári időszámítás</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Szinkronizálás</translation>
    </message>
    <message>
        <source>Boot Message</source>
        <translation>Indítási üzenet</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Korlát</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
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
        <translation>Jeltípus</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontraszt</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Telítettség</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Színárnyalat</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Sze</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cs</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Szo</translation>
    </message>
    <message>
        <source>Holi</source>
        <translation>Ünn</translation>
    </message>
    <message>
        <source>PreAlarm</source>
        <translation>Előriasztás</translation>
    </message>
    <message>
        <source>All Storage Informations  :  S.M.A.R.T.(Error/Test) &amp; Temperature</source>
        <translation>Tárolók adatai : S.M.A.R.T.(Hiba/Teszt) és hőmérséklet</translation>
    </message>
    <message>
        <source>Estimation</source>
        <translation>Becslés</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Kérem várjon...</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Helyi</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Elérési út</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>No USB Device</source>
        <translation>Nincs USB eszköz</translation>
    </message>
    <message>
        <source>No HDD</source>
        <translation>Nincs HDD</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Megtelt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ürítés</translation>
    </message>
    <message>
        <source>Pan Speed</source>
        <translation>Vízszintes sebesség</translation>
    </message>
    <message>
        <source>Tilt Speed</source>
        <translation>Függőleges sebesség</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Túra</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Előbeállítás</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fókusz</translation>
    </message>
    <message>
        <source>IRIS</source>
        <translation>Írisz</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>The password was not correctly confirmed</source>
        <translation>A jelszó megerősítése nem egyezik</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Rendszerindítás</translation>
    </message>
    <message>
        <source>System Shutdown</source>
        <translation>Rendszerleállítás</translation>
    </message>
    <message>
        <source>System Upgrade</source>
        <translation>Rendszerfrissítés</translation>
    </message>
    <message>
        <source>Abnormal Reset</source>
        <translation>Rendellenes újraindulás</translation>
    </message>
    <message>
        <source>Panic Recording Start</source>
        <translation>Vészfelvétel indítása</translation>
    </message>
    <message>
        <source>Panic Recording Stop</source>
        <translation>Vészfelvétel leállítása</translation>
    </message>
    <message>
        <source>Log-In</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Log-Out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Auto-Out</source>
        <translation>Automatikus kijelentkezés</translation>
    </message>
    <message>
        <source>Setup Start</source>
        <translation>Beállítás kezdete</translation>
    </message>
    <message>
        <source>Setup Stop</source>
        <translation>Beállítás vége</translation>
    </message>
    <message>
        <source>Search Start</source>
        <translation>Keresés kezdete</translation>
    </message>
    <message>
        <source>Search Stop</source>
        <translation>Keresés vége</translation>
    </message>
    <message>
        <source>Backup Start</source>
        <translation>Mentés kezdete</translation>
    </message>
    <message>
        <source>Backup Stop</source>
        <translation>Mentés vége</translation>
    </message>
    <message>
        <source>PTZ Start</source>
        <translation>PTZ kezdete</translation>
    </message>
    <message>
        <source>PTZ Stop</source>
        <translation>PTZ vége</translation>
    </message>
    <message>
        <source>Network Connect</source>
        <translation>Hálózati kapcsolat</translation>
    </message>
    <message>
        <source>Network Upgrade</source>
        <translation>Hálózati frissítés</translation>
    </message>
    <message>
        <source>Email Send</source>
        <translation>E-mail küldés</translation>
    </message>
    <message>
        <source>Network Cable Connected</source>
        <translation>Hálózati kábel csatlakoztatva</translation>
    </message>
    <message>
        <source>Network Cable Disconnected</source>
        <translation>Hálózati kábel leválasztva</translation>
    </message>
    <message>
        <source>NTP Time Change</source>
        <translation>NTP időváltozás</translation>
    </message>
    <message>
        <source>S.M.A.R.T Error</source>
        <translation>S.M.A.R.T hiba</translation>
    </message>
    <message>
        <source>HDD Overheating</source>
        <translation>HDD túlmelegedés</translation>
    </message>
    <message>
        <source>Same File Exist</source>
        <translation>A fájl már létezik</translation>
    </message>
    <message>
        <source>Same Id Exist</source>
        <translation>Az ID már létezik</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Bevitel</translation>
    </message>
    <message>
        <source>Are You Sure</source>
        <translation>Biztos benne</translation>
    </message>
    <message>
        <source>No Space (More Than 50MB)</source>
        <translation>Nincs hely (több mint 50MB kell)</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>Az idő megváltozott</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Futtatás</translation>
    </message>
    <message>
        <source>Stop By User</source>
        <translation>Felhasználó leállította</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Frissítés folyamatban</translation>
    </message>
    <message>
        <source>Maximum FPS is</source>
        <translation>Maximális FPS:</translation>
    </message>
    <message>
        <source>Copy Files</source>
        <translation>Fájlok másolása</translation>
    </message>
    <message>
        <source>Checking Checksum</source>
        <translation>Ellenőrzőösszeg vizsgálata</translation>
    </message>
    <message>
        <source>Checksum Mismatch</source>
        <translation>Ellenőrzőösszeg eltérés</translation>
    </message>
    <message>
        <source>Checksum Ok</source>
        <translation>Ellenőrzőösszeg rendben</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Letöltés folyamatban</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Feltöltés folyamatban</translation>
    </message>
    <message>
        <source>Out Of Range</source>
        <translation>Tartományon kívül</translation>
    </message>
    <message>
        <source>Overheating</source>
        <translation>Túlmelegedés</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Érvénytelen adat</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Jelenlegi verzió</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Új verzió</translation>
    </message>
    <message>
        <source>Sequence dwell time</source>
        <translation>Körbejárási idő</translation>
    </message>
    <message>
        <source>Type old password</source>
        <translation>Adja meg a régi jelszót</translation>
    </message>
    <message>
        <source>Type new password</source>
        <translation>Adja meg az új jelszót</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Jelszó megerősítése</translation>
    </message>
    <message>
        <source>Preset dwell time</source>
        <translation>Előbeállítás ideje</translation>
    </message>
    <message>
        <source>Type password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>Type name</source>
        <translation>Adja meg a nevet</translation>
    </message>
    <message>
        <source>Type DVR name</source>
        <translation>Adja meg a DVR nevét</translation>
    </message>
    <message>
        <source>Type IP</source>
        <translation>Adja meg az IP-t</translation>
    </message>
    <message>
        <source>Type Subnet mask</source>
        <translation>Adja meg az alhálózati maszkot</translation>
    </message>
    <message>
        <source>Type Gateway</source>
        <translation>Adja meg az átjárót</translation>
    </message>
    <message>
        <source>Type DNS IP</source>
        <translation>Adja meg a DNS IP-t</translation>
    </message>
    <message>
        <source>Type ID</source>
        <translation>Adja meg az ID-t</translation>
    </message>
    <message>
        <source>Type Domain</source>
        <translation>Adja meg a tartományt</translation>
    </message>
    <message>
        <source>Type Server</source>
        <translation>Adja meg a kiszolgálót</translation>
    </message>
    <message>
        <source>Type Receiptor</source>
        <translation>Adja meg a címzettet</translation>
    </message>
    <message>
        <source>Type Sender</source>
        <translation>Adja meg a feladót</translation>
    </message>
    <message>
        <source>Type Port</source>
        <translation>Adja meg a portot</translation>
    </message>
    <message>
        <source>Type Account</source>
        <translation>Adja meg a fiókot</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Dátumformátum</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Időformátum</translation>
    </message>
    <message>
        <source>Remote Setup</source>
        <translation>Távoli beállítás</translation>
    </message>
    <message>
        <source>DVR Busy!!</source>
        <translation>A DVR foglalt!!</translation>
    </message>
    <message>
        <source>Failed!! Invalid Setting!!</source>
        <translation>Sikertelen!! Érvénytelen beállítás!!</translation>
    </message>
    <message>
        <source>Export System Log File</source>
        <translation>Rendszernapló fájl exportálása</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Szövegfájlok (*.txt)</translation>
    </message>
    <message>
        <source>Import Configuration File</source>
        <translation>Konfigurációs fájl importálása</translation>
    </message>
    <message>
        <source>Failded!! Invalid Configuration File!!</source>
        <translation>Sikertelen!! Érvénytelen konfigurációs fájl!!</translation>
    </message>
    <message>
        <source>Configuration Files (*.conf)</source>
        <translation>Konfigurációs fájlok (*.conf)</translation>
    </message>
    <message>
        <source>Export Configuration File</source>
        <translation>Konfigurációs fájl exportálása</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Firmware fájl megnyitása</translation>
    </message>
    <message>
        <source>Firmware Files (*.fwr)</source>
        <translation>Firmware fájlok (*.fwr)</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware frissítés</translation>
    </message>
    <message>
        <source>HDD Check</source>
        <translation>HDD ellenőrzés</translation>
    </message>
    <message>
        <source>LogIn failed</source>
        <translation>Sikertelen bejelentkezés</translation>
    </message>
    <message>
        <source>USB Detected</source>
        <translation>USB észlelve</translation>
    </message>
    <message>
        <source>USB Mount</source>
        <translation>USB csatolás</translation>
    </message>
    <message>
        <source>Configuration Import</source>
        <translation>Konfiguráció importálása</translation>
    </message>
    <message>
        <source>Default Configuration</source>
        <translation>Alapértelmezett konfiguráció</translation>
    </message>
    <message>
        <source>Mount failed</source>
        <translation>Sikertelen csatolás</translation>
    </message>
    <message>
        <source>You do not have permission</source>
        <translation>Nincs jogosultsága</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Összes ürítése</translation>
    </message>
    <message>
        <source>Search Option</source>
        <translation>Keresési beállítások</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>Alapértelmezett mód</translation>
    </message>
    <message>
        <source>Default Event</source>
        <translation>Alapértelmezett esemény</translation>
    </message>
    <message>
        <source>Default Channel</source>
        <translation>Alapértelmezett csatorna</translation>
    </message>
    <message>
        <source>Default Interval</source>
        <translation>Alapértelmezett időköz</translation>
    </message>
    <message>
        <source>Search failed</source>
        <translation>Sikertelen keresés</translation>
    </message>
    <message>
        <source>DVR Name</source>
        <translation>DVR név</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware verzió</translation>
    </message>
    <message>
        <source>Firmware File import</source>
        <translation>Firmware fájl importálása</translation>
    </message>
    <message>
        <source>Configuration File import</source>
        <translation>Konfigurációs fájl importálása</translation>
    </message>
    <message>
        <source>Configuration File export</source>
        <translation>Konfigurációs fájl exportálása</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS típus</translation>
    </message>
    <message>
        <source>DDNS Password</source>
        <translation>DDNS jelszó</translation>
    </message>
    <message>
        <source>DDNS Test</source>
        <translation>DDNS teszt</translation>
    </message>
    <message>
        <source>UPNP Test</source>
        <translation>UPNP teszt</translation>
    </message>
    <message>
        <source>VGA Resolution</source>
        <translation>VGA felbontás</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP kiszolgáló</translation>
    </message>
    <message>
        <source>NTP Check</source>
        <translation>NTP ellenőrzés</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP kiszolgáló</translation>
    </message>
    <message>
        <source>E-mail On</source>
        <translation>E-mail be</translation>
    </message>
    <message>
        <source>E-mail Test</source>
        <translation>E-mail teszt</translation>
    </message>
    <message>
        <source>Event Set</source>
        <translation>Eseménybeállítás</translation>
    </message>
    <message>
        <source>Rec Type</source>
        <translation>Felvétel típusa</translation>
    </message>
    <message>
        <source>Audio Rec</source>
        <translation>Hangfelvétel</translation>
    </message>
    <message>
        <source>Continuous Recording</source>
        <translation>Folyamatos felvétel</translation>
    </message>
    <message>
        <source>Event Recording</source>
        <translation>Eseményfelvétel</translation>
    </message>
    <message>
        <source>Schedule On</source>
        <translation>Ütemezés be</translation>
    </message>
    <message>
        <source>Holiday On</source>
        <translation>Ünnepnap be</translation>
    </message>
    <message>
        <source>S.M.A.R.T. On</source>
        <translation>S.M.A.R.T. be</translation>
    </message>
    <message>
        <source>Check Day</source>
        <translation>Ellenőrzés napja</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Ellenőrzés ideje</translation>
    </message>
    <message>
        <source>Watch User</source>
        <translation>Megtekintő</translation>
    </message>
    <message>
        <source>Search User</source>
        <translation>Kereső</translation>
    </message>
    <message>
        <source>Setup User</source>
        <translation>Beállító</translation>
    </message>
    <message>
        <source>Auto Deletion</source>
        <translation>Automatikus törlés</translation>
    </message>
    <message>
        <source>SystemLog File export</source>
        <translation>Rendszernapló fájl exportálása</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Kamerabeállítás</translation>
    </message>
    <message>
        <source>NTP Sync</source>
        <translation>NTP szinkronizálás</translation>
    </message>
    <message>
        <source>SystemLog export</source>
        <translation>Rendszernapló exportálása</translation>
    </message>
    <message>
        <source>Configuration export</source>
        <translation>Konfiguráció exportálása</translation>
    </message>
    <message>
        <source>DB Rebuild</source>
        <translation>Adatbázis újraépítése</translation>
    </message>
    <message>
        <source>DB Check</source>
        <translation>Adatbázis ellenőrzése</translation>
    </message>
    <message>
        <source>You may now safely unplug the power</source>
        <translation>Most már biztonságosan kihúzhatja a tápkábelt</translation>
    </message>
    <message>
        <source>to turn the unit off</source>
        <translation>a készülék kikapcsolásához</translation>
    </message>
    <message>
        <source>Be in use device, do not backup</source>
        <translation>Az eszköz használatban, mentés nem lehetséges</translation>
    </message>
    <message>
        <source>Private Zone</source>
        <translation>Maszkolt terület</translation>
    </message>
    <message>
        <source>PIP Show</source>
        <translation>Kép a képben</translation>
    </message>
    <message>
        <source>Make ISO Image</source>
        <translation>ISO kép készítése</translation>
    </message>
    <message>
        <source>Make ISO Image Failed</source>
        <translation>Sikertelen ISO kép készítés</translation>
    </message>
    <message>
        <source>Burning</source>
        <translation>Írás folyamatban</translation>
    </message>
    <message>
        <source>Burning Success</source>
        <translation>Sikeres írás</translation>
    </message>
    <message>
        <source>Burning Failed</source>
        <translation>Sikertelen írás</translation>
    </message>
    <message>
        <source>Fixating</source>
        <translation>Lezárás</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Feladó</translation>
    </message>
    <message>
        <source>Receiptor</source>
        <translation>Címzett</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Vezérlés</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Tükrözés</translation>
    </message>
    <message>
        <source>Did not have enough HDD space</source>
        <translation>Nincs elég hely a HDD-n</translation>
    </message>
    <message>
        <source>Port Forwarding</source>
        <translation>Porttovábbítás</translation>
    </message>
    <message>
        <source>To use this function must be formatted, continue</source>
        <translation>A funkcióhoz formázás szükséges, folytatja</translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation>Érzékelő típusa</translation>
    </message>
    <message>
        <source>Auto hide</source>
        <translation>Automatikus elrejtés</translation>
    </message>
    <message>
        <source>Show always</source>
        <translation>Mindig látható</translation>
    </message>
    <message>
        <source>Hide always</source>
        <translation>Mindig rejtett</translation>
    </message>
    <message>
        <source>Time is overlapped</source>
        <translation>Az időszakok átfedik egymást</translation>
    </message>
    <message>
        <source>The latest data load, continue</source>
        <translation>A legfrissebb adatok betöltése, folytatja</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Riasztás</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Kép hozzáadása</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mód</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Váltás</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Négyes</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Sávszélesség</translation>
    </message>
    <message>
        <source>Full Screen 4:3 Ratio</source>
        <translation>Teljes képernyő 4:3 arány</translation>
    </message>
    <message>
        <source>uPNP Test</source>
        <translation>uPNP teszt</translation>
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
        <translation>Miniatűr</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panoráma</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Csatorna</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source>All Frames</source>
        <translation>Minden képkocka</translation>
    </message>
    <message>
        <source>Start Word</source>
        <translation>Kezdő szó</translation>
    </message>
    <message>
        <source>End Word</source>
        <translation>Záró szó</translation>
    </message>
    <message>
        <source>Ignore Word</source>
        <translation>Kihagyott szó</translation>
    </message>
    <message>
        <source>Number of add line</source>
        <translation>Hozzáadott sorok száma</translation>
    </message>
    <message>
        <source>Text Overlaying Duration</source>
        <translation>Szövegmegjelenítés ideje</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Szöveg helyzete</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Bal felső</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Bal alsó</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Jobb felső</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Jobb alsó</translation>
    </message>
    <message>
        <source>Spot Popup</source>
        <translation>Spot felugró</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Hangbemenet</translation>
    </message>
    <message>
        <source>Show Pos</source>
        <translation>POS megjelenítése</translation>
    </message>
    <message>
        <source>Estimated Recording Days</source>
        <translation>Becsült felvételi napok</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Százalék</translation>
    </message>
    <message>
        <source>Oldest Date</source>
        <translation>Legrégebbi dátum</translation>
    </message>
    <message>
        <source>Display Hdd Usage</source>
        <translation>HDD kihasználtság</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Soros port</translation>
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
        <translation>Eseménynapló</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Kiszolgáló</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Inactivity Sec</source>
        <translation>Inaktivitás mp</translation>
    </message>
    <message>
        <source>Data Packing Time</source>
        <translation>Adatcsomagolási idő</translation>
    </message>
    <message>
        <source>Data Packing Size</source>
        <translation>Adatcsomag mérete</translation>
    </message>
    <message>
        <source>Key Buzzer</source>
        <translation>Billentyűhang</translation>
    </message>
</context>
</TS>
