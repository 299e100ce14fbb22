// Sends every answer to the server as soon as it changes.
var openposts = [];
// A decimal number and nothing else, with a point.
var decimaalpatroon = /^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$/;

function verstuur(naam, waarde) {
    var adres = waarde === "" ? "process_leeg.php" : "process_naam.php";
    var post = $.post(adres, { currentId: naam, currentVal: waarde });
    openposts.push(post);
    post.always(function () {
        openposts = $.grep(openposts, function (p) { return p !== post; });
    });
}

$(function () {
    $("input, select, textarea").change(function () {
        var el = $(this);
        var waarde = el.val();
        var naam = el.attr("id");
        if (el.hasClass("check")) {
            waarde = this.checked ? "1" : "2";
        }
        if (el.hasClass("radios")) {
            naam = el.attr("name");
        }
        // A refused text leaves no older answer standing for it.
        var weiger = function (melding) {
            alert(melding);
            verstuur(naam, "");
        };
        if (el.hasClass("integer")) {
            var tekst = $.trim(waarde);
            if (tekst !== "") {
                // The whole text must be the number: "1x5" is no 1.
                if (!decimaalpatroon.test(tekst)) {
                    weiger(waarde + "  geen getal");
                    return;
                }
                var geheel = Number(tekst);
                if (!isFinite(geheel) || geheel !== Math.floor(geheel)) {
                    weiger(waarde + " geen geheel getal;");
                    return;
                }
                waarde = String(geheel);
            } else {
                waarde = "";
            }
        }
        if (el.hasClass("kommagetal")) {
            var komma = $.trim(waarde).replace(",", ".");
            if (komma !== "") {
                if (!decimaalpatroon.test(komma) || !isFinite(Number(komma))) {
                    weiger(waarde + " geen decimaal getal");
                    return;
                }
                waarde = String(Number(komma));
            } else {
                waarde = "";
            }
        }
        if (el.is("input[type=text]")) {
            waarde = $.trim(waarde);
        }
        verstuur(naam, waarde);
    });
});

// The check of required answers before the form is sent. The form waits
// for answers still on their way, so the record holds every one of them.
function verplichtecontrole(e) {
    var gevuld = true;
    $(".fout").removeClass("fout");
    $(".moet").each(function () {
        var el = $(this);
        var id = el.attr("id") || "";
        if (id.indexOf("c") >= 0) {
            if (this.selectedIndex < 0) {
                gevuld = false;
                el.addClass("fout");
            }
        } else if (id.indexOf("r") >= 0) {
            if ($("input[name='" + el.attr("name") + "']:checked").length === 0) {
                gevuld = false;
                el.closest("td").addClass("fout");
            }
        } else if (el.val() === "") {
            gevuld = false;
            el.addClass("fout");
        }
    });
    if (!gevuld) {
        e.preventDefault();
        alert("Niet alle verplichte velden zijn ingevuld");
        return false;
    }
    if (openposts.length > 0) {
        e.preventDefault();
        var form = this;
        $.when.apply($, openposts).always(function () { form.submit(); });
        return false;
    }
    return true;
}
