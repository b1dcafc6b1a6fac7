<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>ChartCell</name>
    <message>
        <source>Sun</source>
        <translation>सू</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चं</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>बु</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>शु</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मं</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>गु</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>श</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>रा</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>के</translation>
    </message>
    <message>
        <source>Asc</source>
        <translation>ल</translation>
    </message>
    <message>
        <source> (R) </source>
        <translation> (व) </translation>
    </message>
    <message>
        <source>BL</source>
        <translation>भा.ल.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ऑनलाइन सहायता (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>हमारी वेबसाइट देखें (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>सॉफ़्टवेयर अपडेट की जाँच करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>सॉफ़्टवेयर के बारे में (&amp;A)</translation>
    </message>
</context>
<context>
    <name>Hemisphere</name>
    <message>
        <source>N</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>S</source>
        <translation>दक्षिण</translation>
    </message>
    <message>
        <source>E</source>
        <translation>पूर्व</translation>
    </message>
    <message>
        <source>W</source>
        <translation>पश्चिम</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>en</source>
        <extracomment>The code of this catalogue&apos;s language (ISO 639-1: hi for Hindi). The windows pick the sign table and the chart&apos;s words by it.</extracomment>
        <translation>hi</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>दृश्य (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>भाषा (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Please Enter only Letters</source>
        <translation>कृपया केवल अक्षर लिखें</translation>
    </message>
    <message>
        <source>Only Numbers Are Accepted</source>
        <translation>केवल अंक ही स्वीकार किए जाते हैं</translation>
    </message>
    <message>
        <source>Please Enter Name</source>
        <translation>कृपया नाम लिखें</translation>
    </message>
    <message>
        <source>Please Enter Value Between 0 And 179 in the Degree of Longitude</source>
        <translation>कृपया देशांतर के अंश में 0 से 179 के बीच का मान लिखें</translation>
    </message>
    <message>
        <source>Please Enter Value Between 0 And 59 in the  Minute of Longitude</source>
        <translation>कृपया देशांतर की कला में 0 से 59 के बीच का मान लिखें</translation>
    </message>
    <message>
        <source>Please Enter Value Between 0 And 89 in the Degree of Latitude</source>
        <translation>कृपया अक्षांश के अंश में 0 से 89 के बीच का मान लिखें</translation>
    </message>
    <message>
        <source>Please Enter Value Between 0 And 59 in the  Minute of Latitude</source>
        <translation>कृपया अक्षांश की कला में 0 से 59 के बीच का मान लिखें</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>कृपया सही दिनांक या महीना चुनें!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>कृपया सही दिनांक या महीना चुनें !</translation>
    </message>
    <message>
        <source>Please Enter City</source>
        <translation>कृपया शहर लिखें</translation>
    </message>
    <message>
        <source>Please Enter State</source>
        <translation>कृपया राज्य लिखें</translation>
    </message>
    <message>
        <source>Please Enter Country</source>
        <translation>कृपया देश लिखें</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं (&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <source>January</source>
        <translation>जनवरी</translation>
    </message>
    <message>
        <source>February</source>
        <translation>फ़रवरी</translation>
    </message>
    <message>
        <source>March</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>April</source>
        <translation>अप्रैल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मई</translation>
    </message>
    <message>
        <source>June</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>July</source>
        <translation>जुलाई</translation>
    </message>
    <message>
        <source>August</source>
        <translation>अगस्त</translation>
    </message>
    <message>
        <source>September</source>
        <translation>सितंबर</translation>
    </message>
    <message>
        <source>October</source>
        <translation>अक्टूबर</translation>
    </message>
    <message>
        <source>November</source>
        <translation>नवंबर</translation>
    </message>
    <message>
        <source>December</source>
        <translation>दिसंबर</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The date of birth on the form, %1, does not exist, so the time zone and the &quot;Daylight Saving Time&quot; box stay as they are.</source>
        <translation>फ़ॉर्म में दी गई जन्म दिनांक %1 होती ही नहीं, इसलिए समय क्षेत्र और &quot;डेलाइट सेविंग टाइम (DST)&quot; बॉक्स जैसे हैं वैसे ही रहेंगे।</translation>
    </message>
    <message>
        <source>The place list gives no time zone for this place, so the time zone and the &quot;Daylight Saving Time&quot; box stay as they are.</source>
        <translation>स्थान सूची में इस स्थान का समय क्षेत्र नहीं दिया गया है, इसलिए समय क्षेत्र और &quot;डेलाइट सेविंग टाइम (DST)&quot; बॉक्स जैसे हैं वैसे ही रहेंगे।</translation>
    </message>
    <message>
        <source>The time zone of this place, %1, is not in this computer&apos;s time zone database, so the time zone and the &quot;Daylight Saving Time&quot; box stay as they are.</source>
        <translation>इस स्थान का समय क्षेत्र %1 इस कंप्यूटर के समय क्षेत्र डेटाबेस में नहीं है, इसलिए समय क्षेत्र और &quot;डेलाइट सेविंग टाइम (DST)&quot; बॉक्स जैसे हैं वैसे ही रहेंगे।</translation>
    </message>
    <message>
        <source>No time zone of the list has the offset %1 from Universal Time that the clocks of %2 showed at %3 on %4, so the time zone and the &quot;Daylight Saving Time&quot; box stay as they are. Convert the time of birth to one of the listed zones and choose that zone.</source>
        <translation>%4 को %3 बजे %2 की घड़ियाँ सार्वत्रिक समय से %1 के अंतर पर थीं, और सूची के किसी समय क्षेत्र का यह अंतर नहीं है, इसलिए समय क्षेत्र और &quot;डेलाइट सेविंग टाइम (DST)&quot; बॉक्स जैसे हैं वैसे ही रहेंगे। जन्म समय को सूची के किसी समय क्षेत्र के समय में बदलें और वही समय क्षेत्र चुनें।</translation>
    </message>
    <message>
        <source>No time zone of the list has the offset %1 (%2 without daylight saving) from Universal Time that the clocks of %3 showed at %4 on %5, so the time zone and the &quot;Daylight Saving Time&quot; box stay as they are. Convert the time of birth to one of the listed zones and choose that zone.</source>
        <translation>%5 को %4 बजे %3 की घड़ियाँ सार्वत्रिक समय से %1 (डेलाइट सेविंग के बिना %2) के अंतर पर थीं, और सूची के किसी समय क्षेत्र का यह अंतर नहीं है, इसलिए समय क्षेत्र और &quot;डेलाइट सेविंग टाइम (DST)&quot; बॉक्स जैसे हैं वैसे ही रहेंगे। जन्म समय को सूची के किसी समय क्षेत्र के समय में बदलें और वही समय क्षेत्र चुनें।</translation>
    </message>
    <message>
        <source>The time %1 on %2 did not exist in %3: the clocks were put forward over it, from %4 to %5. Check the time of birth. The &quot;Daylight Saving Time&quot; box stays as it is.</source>
        <translation>%2 को %3 में %1 का समय आया ही नहीं: घड़ियाँ %4 से सीधे %5 पर आगे कर दी गई थीं। जन्म समय जाँच लें। &quot;डेलाइट सेविंग टाइम (DST)&quot; बॉक्स जैसा है वैसा ही रहेगा।</translation>
    </message>
    <message>
        <source>The time %1 on %2 did not exist in %3: the clocks were put forward over it, from %4 to %5. Check the time of birth. The time zone and the &quot;Daylight Saving Time&quot; box stay as they are.</source>
        <translation>%2 को %3 में %1 का समय आया ही नहीं: घड़ियाँ %4 से सीधे %5 पर आगे कर दी गई थीं। जन्म समय जाँच लें। समय क्षेत्र और &quot;डेलाइट सेविंग टाइम (DST)&quot; बॉक्स जैसे हैं वैसे ही रहेंगे।</translation>
    </message>
    <message>
        <source>The time %1 on %2 happened twice in %3: first at %4, then again at %5 after the clocks were put back, so it is ambiguous. The &quot;Daylight Saving Time&quot; box stays as it is: tick it for the first, clear it for the second.</source>
        <translation>%2 को %3 में %1 का समय दो बार आया: पहले %4 पर, फिर घड़ियाँ पीछे किए जाने के बाद दोबारा %5 पर, इसलिए यह समय अस्पष्ट है। &quot;डेलाइट सेविंग टाइम (DST)&quot; बॉक्स जैसा है वैसा ही रहेगा: पहले वाले समय के लिए उस पर सही का निशान लगाएँ, दूसरे के लिए हटा दें।</translation>
    </message>
    <message>
        <source>The time %1 on %2 happened twice in %3: first at %4, then again at %5 after the clocks were put back, so it is ambiguous. The &quot;Daylight Saving Time&quot; box stays as it is.</source>
        <translation>%2 को %3 में %1 का समय दो बार आया: पहले %4 पर, फिर घड़ियाँ पीछे किए जाने के बाद दोबारा %5 पर, इसलिए यह समय अस्पष्ट है। &quot;डेलाइट सेविंग टाइम (DST)&quot; बॉक्स जैसा है वैसा ही रहेगा।</translation>
    </message>
    <message>
        <source>The time %1 on %2 happened twice in %3: first at %4, then again at %5 after the clocks were put back, so it is ambiguous. The time zone and the &quot;Daylight Saving Time&quot; box stay as they are.</source>
        <translation>%2 को %3 में %1 का समय दो बार आया: पहले %4 पर, फिर घड़ियाँ पीछे किए जाने के बाद दोबारा %5 पर, इसलिए यह समय अस्पष्ट है। समय क्षेत्र और &quot;डेलाइट सेविंग टाइम (DST)&quot; बॉक्स जैसे हैं वैसे ही रहेंगे।</translation>
    </message>
</context>
<context>
    <name>PlanetTable</name>
    <message>
        <source>Surya/Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>Chandra/Moon</source>
        <translation>चंद्र</translation>
    </message>
    <message>
        <source>Budha/Mercury</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Shukra/Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Mangala/Mars</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Guru/Jupiter</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <source>Shani/Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Rahu/North Node</source>
        <translation>राहु</translation>
    </message>
    <message>
        <source>Ketu/South node</source>
        <translation>केतु</translation>
    </message>
    <message>
        <source>Asc/Lagna</source>
        <translation>लग्न</translation>
    </message>
</context>
<context>
    <name>PositionSign</name>
    <message>
        <source>Ari</source>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Tau</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Can</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>Vir</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Lib</source>
        <translation>तुला</translation>
    </message>
    <message>
        <source>Sco</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Sag</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Aqu</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Pis</source>
        <translation>मीन</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Tarameru v%1</source>
        <extracomment>The caption of the windows: the program&apos;s name and its version (%1, e.g. 1.15).</extracomment>
        <translation>Tarameru v%1</translation>
    </message>
</context>
<context>
    <name>TimeZone</name>
    <message>
        <source>Alaska/Hawaii Daylight Time,AHDT,-9.0</source>
        <translation>अलास्का/हवाई डेलाइट समय,AHDT,-9.0</translation>
    </message>
    <message>
        <source>Alaska/Hawaii Standard Time,AHST,-10.0</source>
        <translation>अलास्का/हवाई मानक समय,AHST,-10.0</translation>
    </message>
    <message>
        <source>Alaska/Hawaii War Time,AHWT,-9.0</source>
        <translation>अलास्का/हवाई युद्धकालीन समय,AHWT,-9.0</translation>
    </message>
    <message>
        <source>Atlantic Standard Time,AST,-4.0</source>
        <translation>अटलांटिक मानक समय,AST,-4.0</translation>
    </message>
    <message>
        <source>Atlantic War Time,AWT,-3.0</source>
        <translation>अटलांटिक युद्धकालीन समय,AWT,-3.0</translation>
    </message>
    <message>
        <source>Australian Central Daylight Time,ACDT,+10.5</source>
        <translation>ऑस्ट्रेलियाई मध्य डेलाइट समय,ACDT,+10.5</translation>
    </message>
    <message>
        <source>Australian Central Standard Time,ACST,+9.5</source>
        <translation>ऑस्ट्रेलियाई मध्य मानक समय,ACST,+9.5</translation>
    </message>
    <message>
        <source>Australian Eastern Daylight Time,AEDT,+11.0</source>
        <translation>ऑस्ट्रेलियाई पूर्वी डेलाइट समय,AEDT,+11.0</translation>
    </message>
    <message>
        <source>Australian Eastern Standard Time,AEST,+10.0</source>
        <translation>ऑस्ट्रेलियाई पूर्वी मानक समय,AEST,+10.0</translation>
    </message>
    <message>
        <source>Australian Western Daylight Time,AWDT,+9.0</source>
        <translation>ऑस्ट्रेलियाई पश्चिमी डेलाइट समय,AWDT,+9.0</translation>
    </message>
    <message>
        <source>Australian Western Standard Time,AWST,+8.0</source>
        <translation>ऑस्ट्रेलियाई पश्चिमी मानक समय,AWST,+8.0</translation>
    </message>
    <message>
        <source>Azores Time, AT, -2.0</source>
        <translation>अज़ोरेस समय, AT, -2.0</translation>
    </message>
    <message>
        <source>Baghdad Time, BAT, +3.0</source>
        <translation>बग़दाद समय, BAT, +3.0</translation>
    </message>
    <message>
        <source>Bering Standard Time,BET,-11.0</source>
        <translation>बेरिंग मानक समय,BET,-11.0</translation>
    </message>
    <message>
        <source>Brazil Zone 2,BZT2,-3.0</source>
        <translation>ब्राज़ील क्षेत्र 2,BZT2,-3.0</translation>
    </message>
    <message>
        <source>British Double Summer Time,BDST,+2.0</source>
        <translation>ब्रिटिश दोहरा ग्रीष्म समय,BDST,+2.0</translation>
    </message>
    <message>
        <source>British Summer Time,BST,+1.0</source>
        <translation>ब्रिटिश ग्रीष्म समय,BST,+1.0</translation>
    </message>
    <message>
        <source>British War Time,BWT,+2.0</source>
        <translation>ब्रिटिश युद्धकालीन समय,BWT,+2.0</translation>
    </message>
    <message>
        <source>Central Daylight Time,CDT,-5.0</source>
        <translation>सेंट्रल डेलाइट समय,CDT,-5.0</translation>
    </message>
    <message>
        <source>Central European Daylight,CED,+2.0</source>
        <translation>मध्य यूरोपीय डेलाइट समय,CED,+2.0</translation>
    </message>
    <message>
        <source>Central European Time,CET,+1.0</source>
        <translation>मध्य यूरोपीय समय,CET,+1.0</translation>
    </message>
    <message>
        <source>Central Standard Time,CST,-6.0</source>
        <translation>सेंट्रल मानक समय,CST,-6.0</translation>
    </message>
    <message>
        <source>Central War Time,CWT,-5.0</source>
        <translation>सेंट्रल युद्धकालीन समय,CWT,-5.0</translation>
    </message>
    <message>
        <source>China Coast Time,CCT,+8.0</source>
        <translation>चीन तटीय समय,CCT,+8.0</translation>
    </message>
    <message>
        <source>Eastern Daylight Time,EDT,-4.0</source>
        <translation>ईस्टर्न डेलाइट समय,EDT,-4.0</translation>
    </message>
    <message>
        <source>Eastern European Daylight Time,EED,+3.0</source>
        <translation>पूर्वी यूरोपीय डेलाइट समय,EED,+3.0</translation>
    </message>
    <message>
        <source>Eastern European Time,EET,+2.0</source>
        <translation>पूर्वी यूरोपीय समय,EET,+2.0</translation>
    </message>
    <message>
        <source>Eastern Standard Time,EST,-5.0</source>
        <translation>ईस्टर्न मानक समय,EST,-5.0</translation>
    </message>
    <message>
        <source>Eastern War Time,EWT,-4.0</source>
        <translation>ईस्टर्न युद्धकालीन समय,EWT,-4.0</translation>
    </message>
    <message>
        <source>Greenwich Mean Time,GMT,0.0</source>
        <translation>ग्रीनविच मीन टाइम,GMT,0.0</translation>
    </message>
    <message>
        <source>Guam Standard Time,GST,+10.0</source>
        <translation>गुआम मानक समय,GST,+10.0</translation>
    </message>
    <message>
        <source>Hawaiian Daylight Time,HDT,-9.5</source>
        <translation>हवाई डेलाइट समय,HDT,-9.5</translation>
    </message>
    <message>
        <source>Hawaiian Standard Time,HST,-10.5</source>
        <translation>हवाई मानक समय,HST,-10.5</translation>
    </message>
    <message>
        <source>Hawaiian War Time,HWT,-9.5</source>
        <translation>हवाई युद्धकालीन समय,HWT,-9.5</translation>
    </message>
    <message>
        <source>Indian Time, IST, +5.3</source>
        <translation>भारतीय समय, IST, +5.3</translation>
    </message>
    <message>
        <source>Int&apos;l Date Line East,IDLE,+12.0</source>
        <translation>अंतर्राष्ट्रीय तिथि रेखा पूर्व,IDLE,+12.0</translation>
    </message>
    <message>
        <source>Int&apos;l Date Line West,IDLW,-12.0</source>
        <translation>अंतर्राष्ट्रीय तिथि रेखा पश्चिम,IDLW,-12.0</translation>
    </message>
    <message>
        <source>Iran Time, IT, +3.5</source>
        <translation>ईरान समय, IT, +3.5</translation>
    </message>
    <message>
        <source>Japan Standard Time,JST,+9.0</source>
        <translation>जापान मानक समय,JST,+9.0</translation>
    </message>
    <message>
        <source>Java Time, JT, +7.5</source>
        <translation>जावा समय, JT, +7.5</translation>
    </message>
    <message>
        <source>Middle European Daylight Time,MED,+2.0</source>
        <translation>मध्य यूरोपीय डेलाइट समय,MED,+2.0</translation>
    </message>
    <message>
        <source>Middle European Time,MET,+1.0</source>
        <translation>मध्य यूरोपीय समय,MET,+1.0</translation>
    </message>
    <message>
        <source>Moluccas Time, MT, +8.5</source>
        <translation>मोलुक्का समय, MT, +8.5</translation>
    </message>
    <message>
        <source>Mountain Daylight Time,MDT,-6.0</source>
        <translation>माउंटेन डेलाइट समय,MDT,-6.0</translation>
    </message>
    <message>
        <source>Mountain Standard Time,MST,-7.0</source>
        <translation>माउंटेन मानक समय,MST,-7.0</translation>
    </message>
    <message>
        <source>Mountain War Time,MWT,-6.0</source>
        <translation>माउंटेन युद्धकालीन समय,MWT,-6.0</translation>
    </message>
    <message>
        <source>New Zealand Std Summer Time,NZST,+13.0</source>
        <translation>न्यूज़ीलैंड मानक ग्रीष्म समय,NZST,+13.0</translation>
    </message>
    <message>
        <source>New Zealand Std Time,NZT,+12.0</source>
        <translation>न्यूज़ीलैंड मानक समय,NZT,+12.0</translation>
    </message>
    <message>
        <source>New Zealand Summer Time,NZS,+12.5</source>
        <translation>न्यूज़ीलैंड ग्रीष्म समय,NZS,+12.5</translation>
    </message>
    <message>
        <source>New Zealand Time,NZ,+11.5</source>
        <translation>न्यूज़ीलैंड समय,NZ,+11.5</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time,NST,-3.5</source>
        <translation>न्यूफ़ाउंडलैंड मानक समय,NST,-3.5</translation>
    </message>
    <message>
        <source>Nome Time, NT, -11.0</source>
        <translation>नोम समय, NT, -11.0</translation>
    </message>
    <message>
        <source>North Sumatra Time,NST,+6.5</source>
        <translation>उत्तरी सुमात्रा समय,NST,+6.5</translation>
    </message>
    <message>
        <source>Pacific Daylight Time,PDT,-7.0</source>
        <translation>पैसिफ़िक डेलाइट समय,PDT,-7.0</translation>
    </message>
    <message>
        <source>Pacific Standard Time,PST,-8.0</source>
        <translation>पैसिफ़िक मानक समय,PST,-8.0</translation>
    </message>
    <message>
        <source>Pacific War Time,PWT,-7.0</source>
        <translation>पैसिफ़िक युद्धकालीन समय,PWT,-7.0</translation>
    </message>
    <message>
        <source>South Australia Daylight Time,SAD,+10.5</source>
        <translation>दक्षिण ऑस्ट्रेलिया डेलाइट समय,SAD,+10.5</translation>
    </message>
    <message>
        <source>South Australia Daylight Time,SDT,+10.5</source>
        <translation>दक्षिण ऑस्ट्रेलिया डेलाइट समय,SDT,+10.5</translation>
    </message>
    <message>
        <source>South Australia Standard Time,SAST,+9.5</source>
        <translation>दक्षिण ऑस्ट्रेलिया मानक समय,SAST,+9.5</translation>
    </message>
    <message>
        <source>South Australia Standard Time,SAT,+9.5</source>
        <translation>दक्षिण ऑस्ट्रेलिया मानक समय,SAT,+9.5</translation>
    </message>
    <message>
        <source>South Sumatra Time,SST,+7.0</source>
        <translation>दक्षिणी सुमात्रा समय,SST,+7.0</translation>
    </message>
    <message>
        <source>Universal Time, UT, 0.0</source>
        <translation>सार्वत्रिक समय, UT, 0.0</translation>
    </message>
    <message>
        <source>USSR Zone 10,UZ10,+11.0</source>
        <translation>सोवियत संघ क्षेत्र 10,UZ10,+11.0</translation>
    </message>
    <message>
        <source>USSR Zone 3,USZ3,+4.0</source>
        <translation>सोवियत संघ क्षेत्र 3,USZ3,+4.0</translation>
    </message>
    <message>
        <source>USSR Zone 4,USZ4,+5.0</source>
        <translation>सोवियत संघ क्षेत्र 4,USZ4,+5.0</translation>
    </message>
    <message>
        <source>USSR Zone 5,USZ5,+6.0</source>
        <translation>सोवियत संघ क्षेत्र 5,USZ5,+6.0</translation>
    </message>
    <message>
        <source>USSR Zone 6,USZ6,+7.0</source>
        <translation>सोवियत संघ क्षेत्र 6,USZ6,+7.0</translation>
    </message>
    <message>
        <source>West Africa Time,WAT,-1.0</source>
        <translation>पश्चिम अफ़्रीका समय,WAT,-1.0</translation>
    </message>
    <message>
        <source>Yukon Daylight Time,YDT,-8.0</source>
        <translation>यूकॉन डेलाइट समय,YDT,-8.0</translation>
    </message>
    <message>
        <source>Yukon Standard Time,YST,-9.0</source>
        <translation>यूकॉन मानक समय,YST,-9.0</translation>
    </message>
    <message>
        <source>Yukon War Time,YWT,-8.0</source>
        <translation>यूकॉन युद्धकालीन समय,YWT,-8.0</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>इस सॉफ़्टवेयर का नया अपडेट उपलब्ध हो सकता है</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>क्या आप अपडेट की जाँच करना चाहते हैं?</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1, so the update reminder stays off until that file can be written.</source>
        <translation>सेटिंग्स %1 में सहेजी नहीं जा सकतीं, इसलिए जब तक उस फ़ाइल में लिखा न जा सके, अपडेट की याद नहीं दिलाई जाएगी।</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>घर बैठे अपना इंटरनेट व्यवसाय शुरू करें और कमाएँ: यह सॉफ़्टवेयर पूरी तरह अपनी वेबसाइट के नाम से पाएँ।</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>ब्योरे के लिए यहाँ क्लिक करें।</translation>
    </message>
</context>
<context>
    <name>tarameru::AboutDialog</name>
    <message>
        <source>Tarameru is a special Lagna (Ascendant) calculated on the basis of Vedic Astrology. The house that this Lagna is present in shows an aspect of your personality.</source>
        <translation>Tarameru वैदिक ज्योतिष के आधार पर निकाला जाने वाला एक विशेष लग्न है। यह लग्न जिस भाव में स्थित होता है, वह आपके व्यक्तित्व के एक पहलू को दर्शाता है।</translation>
    </message>
    <message>
        <source>Visit us online at %1</source>
        <translation>हमसे ऑनलाइन मिलें: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>tarameru::Application</name>
    <message>
        <source>The Sun does not rise or set at this place on one of the days around the birth. Sunrise is taken as six hours before local noon.</source>
        <translation>जन्म के आसपास के दिनों में से किसी एक दिन इस स्थान पर सूर्य उदय या अस्त नहीं होता। सूर्योदय को स्थानीय मध्याह्न से छह घंटे पहले माना गया है।</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <translation>यह प्रोग्राम पहले से चल रहा है</translation>
    </message>
    <message>
        <source>A second copy of the program cannot be prevented: the lock file %1 cannot be created (%2).</source>
        <translation>प्रोग्राम की दूसरी प्रति को रोका नहीं जा सकता: लॉक फ़ाइल %1 नहीं बनाई जा सकती (%2)।</translation>
    </message>
</context>
<context>
    <name>tarameru::BirthForm</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>इस सॉफ़्टवेयर को अपनी साइट के साथ को-ब्रांड करें। अपनी साइट के प्रति पाठकों का जुड़ाव और ट्रैफ़िक बढ़ाएँ। यहाँ अपनी साइट का नाम और लिंक लगाएँ। विवरण के लिए &quot;सहायता&quot; देखें।    को-ब्रांडिंग की अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Know your Bhava Lagna with Tarameru</source>
        <translation>Tarameru से जानें अपना भाव लग्न</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>व्यक्तिगत विवरण</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>जन्म दिनांक</translation>
    </message>
    <message>
        <source>Time of Birth</source>
        <translation>जन्म समय</translation>
    </message>
    <message>
        <source>HH:MM:SS</source>
        <translation>घं:मि:से</translation>
    </message>
    <message>
        <source>Place Details</source>
        <translation>स्थान विवरण</translation>
    </message>
    <message>
        <source>City</source>
        <translation>शहर</translation>
    </message>
    <message>
        <source>State</source>
        <translation>राज्य</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>देश</translation>
    </message>
    <message>
        <source>Click for
Latitude &amp;&amp;
Longitude</source>
        <translation>अक्षांश व
देशांतर के लिए
क्लिक करें</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>समय क्षेत्र</translation>
    </message>
    <message>
        <source>Daylight Saving Time</source>
        <translation>डेलाइट सेविंग टाइम (DST)</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>अक्षांश</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>अंश</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>कला</translation>
    </message>
    <message>
        <source>North</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>South</source>
        <translation>दक्षिण</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>देशांतर</translation>
    </message>
    <message>
        <source>East</source>
        <translation>पूर्व</translation>
    </message>
    <message>
        <source>West</source>
        <translation>पश्चिम</translation>
    </message>
    <message>
        <source>Get My Bhava Lagna</source>
        <translation>मेरा भाव लग्न जानें</translation>
    </message>
    <message>
        <source>Talk about your chart with other readers on our free discussion board. Visit %1</source>
        <translation>हमारे निःशुल्क चर्चा मंच पर दूसरे पाठकों से अपनी कुंडली की चर्चा करें: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
</context>
<context>
    <name>tarameru::ChartWindow</name>
    <message>
        <source>Date of Birth :</source>
        <translation>जन्म दिनांक :</translation>
    </message>
    <message>
        <source>Time of Birth :</source>
        <translation>जन्म समय :</translation>
    </message>
    <message>
        <source>Longitude :</source>
        <translation>देशांतर :</translation>
    </message>
    <message>
        <source>Latitude   :</source>
        <translation>अक्षांश :</translation>
    </message>
    <message>
        <source>City :</source>
        <translation>शहर :</translation>
    </message>
    <message>
        <source>State :</source>
        <translation>राज्य :</translation>
    </message>
    <message>
        <source>Country :</source>
        <translation>देश :</translation>
    </message>
    <message>
        <source>Vedic Name</source>
        <translation>वैदिक नाम</translation>
    </message>
    <message>
        <source>Bhava Lagna Present In Sign</source>
        <translation>भाव लग्न की राशि</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>राशि स्वामी</translation>
    </message>
    <message>
        <source>Compatible With</source>
        <translation>अनुकूल राशियाँ</translation>
    </message>
    <message>
        <source>Not Compatible With</source>
        <translation>प्रतिकूल राशियाँ</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>प्रतीक</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>तत्व</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Type Of Sign</source>
        <translation>राशि का प्रकार</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>लिंग</translation>
    </message>
    <message>
        <source>Best Period Of Activity</source>
        <translation>बली समय</translation>
    </message>
    <message>
        <source>Barren</source>
        <translation>उर्वरता</translation>
    </message>
    <message>
        <source>Caste</source>
        <translation>वर्ण</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Constituent Character</source>
        <translation>प्रकृति</translation>
    </message>
    <message>
        <source>Lucky Days</source>
        <translation>शुभ दिन</translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <translation>शुभ अंक</translation>
    </message>
    <message>
        <source>Best Direction</source>
        <translation>शुभ दिशा</translation>
    </message>
    <message>
        <source>Lucky Colors</source>
        <translation>शुभ रंग</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>शुभ रत्न</translation>
    </message>
    <message>
        <source>Part Of The Body</source>
        <translation>शरीर का अंग</translation>
    </message>
    <message>
        <source>Physique</source>
        <translation>कद-काठी</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>अंग्रेज़ी नाम</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Career And Finance</source>
        <translation>करियर और धन</translation>
    </message>
    <message>
        <source>Love And Domestic Life</source>
        <translation>प्रेम और गृहस्थ जीवन</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>स्वास्थ्य</translation>
    </message>
    <message>
        <source>Divitional chart</source>
        <translation>वर्ग कुंडली</translation>
    </message>
    <message>
        <source>Talk astrology on our forum</source>
        <translation>हमारे मंच पर ज्योतिष की चर्चा करें</translation>
    </message>
    <message>
        <source>&amp;Bhava Lagna - Chart</source>
        <translation>भाव लग्न – कुंडली (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Bhava Lagna Details</source>
        <translation>भाव लग्न विवरण (&amp;B)</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>होरा</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>हमसे मिलें: %1</translation>
    </message>
    <message>
        <source>Your Details</source>
        <translation>आपका विवरण</translation>
    </message>
    <message>
        <source>Vedic Planetary Position</source>
        <translation>वैदिक ग्रह स्थिति</translation>
    </message>
    <message>
        <source>Nature</source>
        <comment>prediction text: temperament and character</comment>
        <translation>स्वभाव</translation>
    </message>
</context>
<context>
    <name>tarameru::PlaceSearchDialog</name>
    <message>
        <source>Latitude &amp; Longitude</source>
        <translation>अक्षांश व देशांतर</translation>
    </message>
    <message>
        <source>City</source>
        <translation>शहर</translation>
    </message>
    <message>
        <source>State</source>
        <translation>राज्य</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>देश</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>अक्षांश</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>देशांतर</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>समय क्षेत्र</translation>
    </message>
    <message>
        <source>Use this place</source>
        <translation>यह स्थान चुनें</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>वेब पर खोजें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>The offline place list is not installed on this computer (Debian package libgeonames0), so the place can only be looked up on the web. &quot;Search the web&quot; opens a map search for %1; type the latitude and longitude it shows into the form.</source>
        <translation>इस कंप्यूटर पर ऑफ़लाइन स्थान सूची (Debian पैकेज libgeonames0) स्थापित नहीं है, इसलिए स्थान केवल वेब पर खोजा जा सकता है। &quot;वेब पर खोजें&quot; %1 के लिए मानचित्र पर खोज खोलता है; वहाँ दिखे अक्षांश और देशांतर फ़ॉर्म में लिखें।</translation>
    </message>
    <message>
        <source>No place named %1 is in the offline place list. &quot;Search the web&quot; opens a map search for it; type the latitude and longitude it shows into the form.</source>
        <translation>ऑफ़लाइन स्थान सूची में %1 नाम का कोई स्थान नहीं है। &quot;वेब पर खोजें&quot; उसके लिए मानचित्र पर खोज खोलता है; वहाँ दिखे अक्षांश और देशांतर फ़ॉर्म में लिखें।</translation>
    </message>
    <message>
        <source>Places named %1 in the offline place list, best match first. Pick the birthplace and press &quot;Use this place&quot; to fill in its coordinates and time zone.</source>
        <translation>ऑफ़लाइन स्थान सूची में %1 नाम के स्थान, सबसे अच्छा मेल पहले। जन्म स्थान चुनें और उसके अक्षांश, देशांतर व समय क्षेत्र भरने के लिए &quot;यह स्थान चुनें&quot; दबाएँ।</translation>
    </message>
    <message>
        <source>At the birth time on the form (%1) the clocks of %2 were %3 from Universal Time, with daylight saving.</source>
        <translation>फ़ॉर्म में दिए जन्म समय (%1) पर %2 की घड़ियाँ सार्वत्रिक समय से %3 आगे-पीछे थीं, डेलाइट सेविंग सहित।</translation>
    </message>
    <message>
        <source>At the birth time on the form (%1) the clocks of %2 were %3 from Universal Time.</source>
        <translation>फ़ॉर्म में दिए जन्म समय (%1) पर %2 की घड़ियाँ सार्वत्रिक समय से %3 आगे-पीछे थीं।</translation>
    </message>
    <message>
        <source>&quot;Use this place&quot; selects the zone %1 and ticks &quot;Daylight Saving Time&quot;.</source>
        <translation>&quot;यह स्थान चुनें&quot; समय क्षेत्र %1 चुनता है और &quot;डेलाइट सेविंग टाइम (DST)&quot; पर सही का निशान लगाता है।</translation>
    </message>
    <message>
        <source>&quot;Use this place&quot; selects the zone %1 and clears &quot;Daylight Saving Time&quot;.</source>
        <translation>&quot;यह स्थान चुनें&quot; समय क्षेत्र %1 चुनता है और &quot;डेलाइट सेविंग टाइम (DST)&quot; से सही का निशान हटाता है।</translation>
    </message>
</context>
<context>
    <name>tarameru::ResultFrame</name>
    <message>
        <source>Tarameru</source>
        <translation>Tarameru</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>वापस (&amp;B)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
</context>
</TS>
