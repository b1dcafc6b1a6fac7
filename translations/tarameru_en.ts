<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ChartCell</name>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (R) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hemisphere</name>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>en</source>
        <extracomment>The code of this catalogue&apos;s language (ISO 639-1: hi for Hindi). The windows pick the sign table and the chart&apos;s words by it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Please Enter only Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Numbers Are Accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Value Between 0 And 179 in the Degree of Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Value Between 0 And 59 in the  Minute of Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Value Between 0 And 89 in the Degree of Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Value Between 0 And 59 in the  Minute of Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Country</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The date of birth on the form, %1, does not exist, so the time zone and the &quot;Daylight Saving Time&quot; box stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The place list gives no time zone for this place, so the time zone and the &quot;Daylight Saving Time&quot; box stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time zone of this place, %1, is not in this computer&apos;s time zone database, so the time zone and the &quot;Daylight Saving Time&quot; box stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No time zone of the list has the offset %1 from Universal Time that the clocks of %2 showed at %3 on %4, so the time zone and the &quot;Daylight Saving Time&quot; box stay as they are. Convert the time of birth to one of the listed zones and choose that zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No time zone of the list has the offset %1 (%2 without daylight saving) from Universal Time that the clocks of %3 showed at %4 on %5, so the time zone and the &quot;Daylight Saving Time&quot; box stay as they are. Convert the time of birth to one of the listed zones and choose that zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time %1 on %2 did not exist in %3: the clocks were put forward over it, from %4 to %5. Check the time of birth. The &quot;Daylight Saving Time&quot; box stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time %1 on %2 did not exist in %3: the clocks were put forward over it, from %4 to %5. Check the time of birth. The time zone and the &quot;Daylight Saving Time&quot; box stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time %1 on %2 happened twice in %3: first at %4, then again at %5 after the clocks were put back, so it is ambiguous. The &quot;Daylight Saving Time&quot; box stays as it is: tick it for the first, clear it for the second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time %1 on %2 happened twice in %3: first at %4, then again at %5 after the clocks were put back, so it is ambiguous. The &quot;Daylight Saving Time&quot; box stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time %1 on %2 happened twice in %3: first at %4, then again at %5 after the clocks were put back, so it is ambiguous. The time zone and the &quot;Daylight Saving Time&quot; box stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanetTable</name>
    <message>
        <source>Surya/Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chandra/Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budha/Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shukra/Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mangala/Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guru/Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shani/Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahu/North Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ketu/South node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asc/Lagna</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PositionSign</name>
    <message>
        <source>Ari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lib</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Tarameru v%1</source>
        <extracomment>The caption of the windows: the program&apos;s name and its version (%1, e.g. 1.15).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeZone</name>
    <message>
        <source>Alaska/Hawaii Daylight Time,AHDT,-9.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alaska/Hawaii Standard Time,AHST,-10.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alaska/Hawaii War Time,AHWT,-9.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atlantic Standard Time,AST,-4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atlantic War Time,AWT,-3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australian Central Daylight Time,ACDT,+10.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australian Central Standard Time,ACST,+9.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australian Eastern Daylight Time,AEDT,+11.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australian Eastern Standard Time,AEST,+10.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australian Western Daylight Time,AWDT,+9.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australian Western Standard Time,AWST,+8.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azores Time, AT, -2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baghdad Time, BAT, +3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bering Standard Time,BET,-11.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brazil Zone 2,BZT2,-3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British Double Summer Time,BDST,+2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British Summer Time,BST,+1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British War Time,BWT,+2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central Daylight Time,CDT,-5.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central European Daylight,CED,+2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central European Time,CET,+1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central Standard Time,CST,-6.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central War Time,CWT,-5.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>China Coast Time,CCT,+8.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eastern Daylight Time,EDT,-4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eastern European Daylight Time,EED,+3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eastern European Time,EET,+2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eastern Standard Time,EST,-5.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eastern War Time,EWT,-4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greenwich Mean Time,GMT,0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guam Standard Time,GST,+10.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hawaiian Daylight Time,HDT,-9.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hawaiian Standard Time,HST,-10.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hawaiian War Time,HWT,-9.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian Time, IST, +5.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int&apos;l Date Line East,IDLE,+12.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int&apos;l Date Line West,IDLW,-12.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iran Time, IT, +3.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japan Standard Time,JST,+9.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Java Time, JT, +7.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle European Daylight Time,MED,+2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle European Time,MET,+1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moluccas Time, MT, +8.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Daylight Time,MDT,-6.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Standard Time,MST,-7.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain War Time,MWT,-6.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Zealand Std Summer Time,NZST,+13.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Zealand Std Time,NZT,+12.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Zealand Summer Time,NZS,+12.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Zealand Time,NZ,+11.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newfoundland Standard Time,NST,-3.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome Time, NT, -11.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North Sumatra Time,NST,+6.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific Daylight Time,PDT,-7.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific Standard Time,PST,-8.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific War Time,PWT,-7.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Australia Daylight Time,SAD,+10.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Australia Daylight Time,SDT,+10.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Australia Standard Time,SAST,+9.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Australia Standard Time,SAT,+9.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Sumatra Time,SST,+7.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal Time, UT, 0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USSR Zone 10,UZ10,+11.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USSR Zone 3,USZ3,+4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USSR Zone 4,USZ4,+5.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USSR Zone 5,USZ5,+6.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USSR Zone 6,USZ6,+7.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West Africa Time,WAT,-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yukon Daylight Time,YDT,-8.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yukon Standard Time,YST,-9.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yukon War Time,YWT,-8.0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1, so the update reminder stays off until that file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarameru::AboutDialog</name>
    <message>
        <source>Tarameru is a special Lagna (Ascendant) calculated on the basis of Vedic Astrology. The house that this Lagna is present in shows an aspect of your personality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit us online at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarameru::Application</name>
    <message>
        <source>The Sun does not rise or set at this place on one of the days around the birth. Sunrise is taken as six hours before local noon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application is already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A second copy of the program cannot be prevented: the lock file %1 cannot be created (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarameru::BirthForm</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Know your Bhava Lagna with Tarameru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:MM:SS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for
Latitude &amp;&amp;
Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight Saving Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get My Bhava Lagna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk about your chart with other readers on our free discussion board. Visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarameru::ChartWindow</name>
    <message>
        <source>Date of Birth :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of Birth :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude   :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vedic Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bhava Lagna Present In Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatible With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Compatible With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Of Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Period Of Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constituent Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part Of The Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Career And Finance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Love And Domestic Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divitional chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk astrology on our forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bhava Lagna - Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bhava Lagna Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vedic Planetary Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nature</source>
        <comment>prediction text: temperament and character</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarameru::PlaceSearchDialog</name>
    <message>
        <source>Latitude &amp; Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offline place list is not installed on this computer (Debian package libgeonames0), so the place can only be looked up on the web. &quot;Search the web&quot; opens a map search for %1; type the latitude and longitude it shows into the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No place named %1 is in the offline place list. &quot;Search the web&quot; opens a map search for it; type the latitude and longitude it shows into the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places named %1 in the offline place list, best match first. Pick the birthplace and press &quot;Use this place&quot; to fill in its coordinates and time zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the birth time on the form (%1) the clocks of %2 were %3 from Universal Time, with daylight saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the birth time on the form (%1) the clocks of %2 were %3 from Universal Time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Use this place&quot; selects the zone %1 and ticks &quot;Daylight Saving Time&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Use this place&quot; selects the zone %1 and clears &quot;Daylight Saving Time&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarameru::ResultFrame</name>
    <message>
        <source>Tarameru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
